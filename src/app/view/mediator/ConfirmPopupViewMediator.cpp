/*
 * Only selects base-class options; three of the navigator's slots share it.
 */
#include "app/view/mediator/ConfirmPopupViewMediator.h"

#include "app/view/component/ConfirmPopupView.h"

ConfirmPopupViewMediator::ConfirmPopupViewMediator(ConfirmPopupView* popup) : PopupViewMediator(NAME, popup, Removal::Never, Body::Index) {}
