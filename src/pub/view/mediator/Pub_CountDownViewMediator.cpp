/*
 * Passes the view to the shared count-down mediator under this class's name.
 */
#include "pub/view/mediator/Pub_CountDownViewMediator.h"

#include "pub/view/component/Pub_CountDownView.h"

Pub_CountDownViewMediator::Pub_CountDownViewMediator(Pub_CountDownView* view)
    : CountDownViewMediator(NAME, view) {}
