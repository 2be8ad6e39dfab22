/*
 * Joins the shared balloon mediator to this view and to the role from Pub_ViewRole.
 */
#include "pub/view/mediator/Pub_ChatLogPopupAreaMediator.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_ChatLogPopupArea.h"

Pub_ChatLogPopupAreaMediator::Pub_ChatLogPopupAreaMediator(Pub_ChatLogPopupArea* view)
    : ChatLogPopupAreaMediator(NAME, view, Pub_ViewRole::get()) {}
