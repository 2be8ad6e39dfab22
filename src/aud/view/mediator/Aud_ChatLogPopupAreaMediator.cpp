/*
 * Binds the viewer's chat balloon area to the shared mediator, giving it the viewer role.
 */
#include "aud/view/mediator/Aud_ChatLogPopupAreaMediator.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/component/Aud_ChatLogPopupArea.h"

Aud_ChatLogPopupAreaMediator::Aud_ChatLogPopupAreaMediator(Aud_ChatLogPopupArea* view)
    : ChatLogPopupAreaMediator(NAME, view, Aud_ViewRole::get()) {}
