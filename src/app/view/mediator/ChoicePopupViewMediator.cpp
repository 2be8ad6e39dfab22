/*
 * Only selects base-class options; the navigator uses it for chat and block questions.
 */
#include "app/view/mediator/ChoicePopupViewMediator.h"

#include "app/view/component/ChoicePopupView.h"

ChoicePopupViewMediator::ChoicePopupViewMediator(ChoicePopupView* popup) : PopupViewMediator(NAME, popup, Removal::BeforeAnswer, Body::Index) {}
