/*
 * Behaviour comes from the base class; the navigator's closing table takes this popup off.
 */
#include "app/view/mediator/ChatFinishConfirmPopupViewMediator.h"

#include "app/view/component/ChatFinishConfirmPopupView.h"

ChatFinishConfirmPopupViewMediator::ChatFinishConfirmPopupViewMediator(ChatFinishConfirmPopupView* popup) : PopupViewMediator(NAME, popup, Removal::Never, Body::Index) {}
