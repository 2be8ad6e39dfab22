/*
 * Only selects base-class options; with one button, the answer's name suffices.
 */
#include "app/view/mediator/ConfirmDialogMediator.h"

#include "app/view/component/ConfirmDialog.h"

ConfirmDialogMediator::ConfirmDialogMediator(ConfirmDialog* popup) : PopupViewMediator(NAME, popup, Removal::BeforeAnswer, Body::None) {}
