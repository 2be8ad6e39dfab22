/*
 * Hands the viewer's count-down view to the shared mediator unchanged.
 */
#include "aud/view/mediator/Aud_CountDownViewMediator.h"

#include "aud/view/component/Aud_CountDownView.h"

Aud_CountDownViewMediator::Aud_CountDownViewMediator(Aud_CountDownView* view)
    : CountDownViewMediator(NAME, view) {}
