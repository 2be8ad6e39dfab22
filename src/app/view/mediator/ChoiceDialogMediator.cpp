/*
 * Only selects base-class options; the navigator uses it for incoming calls.
 */
#include "app/view/mediator/ChoiceDialogMediator.h"

#include "app/view/component/ChoiceDialog.h"

ChoiceDialogMediator::ChoiceDialogMediator(ChoiceDialog* popup) : PopupViewMediator(NAME, popup, Removal::BeforeAnswer, Body::Index) {}
