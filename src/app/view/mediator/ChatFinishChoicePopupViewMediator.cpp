/*
 * Behaviour comes from the base class; the index tells the listener which button was pressed.
 */
#include "app/view/mediator/ChatFinishChoicePopupViewMediator.h"

#include "app/view/component/ChatFinishChoicePopupView.h"

ChatFinishChoicePopupViewMediator::ChatFinishChoicePopupViewMediator(ChatFinishChoicePopupView* popup) : PopupViewMediator(NAME, popup, Removal::BeforeAnswer, Body::Index) {}
