/*
 * Runs the present dialog from catalogue to sent present. Creation connects the buttons and asks
 * for the catalogue, whose answer fills in the offers. A press disables the buttons and sends the
 * present; a refusal enables them again, while a success closes the popup through the navigator's
 * table.
 */
#include "aud/view/mediator/Aud_PresentDialogMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/util/Aud_PresentCatalogue.h"
#include "aud/view/component/popup/Aud_PresentDialog.h"
#include "aud/view/component/subview/Aud_DataButton.h"

using C = Aud_AppConst;

Aud_PresentDialogMediator::Aud_PresentDialogMediator(Aud_PresentDialog* view)
    : RoomPopupMediator(NAME, view) {}

Aud_PresentDialog* Aud_PresentDialogMediator::dialog() const {
    // Null when there is no popup or it is of another type, so each caller checks the result.
    return qobject_cast<Aud_PresentDialog*>(popup());
}

QStringList Aud_PresentDialogMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_GET_PRESENT_INFO, C::MODEL_FAILED_REQUEST_SEND_PRESENT,
            C::VIEW_UPDATE_MY_CLIENT};
}

void Aud_PresentDialogMediator::handleNotification(const mvc::Notification& notification) {
    Aud_PresentDialog* view = dialog();
    if (!view) return;
    if (notification.getName() == C::VIEW_UPDATE_MY_CLIENT) {
        // The own record has just taken the update (its command runs before any mediator):
        // a popup opened before the point info arrived asks again for the catalogue.
        sendNotification(C::VIEW_GET_PRESENT_INFO);
        return;
    }
    if (notification.getName() == C::CONTROLLER_SUCCESS_GET_PRESENT_INFO) {
        view->setOffers(Aud_PresentCatalogue::offers(
            notification.value(QStringLiteral("present_charge_point"))));
        return;
    }
    // Only a refused present gets this far. The offered buttons are enabled again whatever the
    // reason, since the press had disabled them.
    if (Aud_PresentCatalogue::isShortage(notification.getBody())) {
        view->showShortage();
    }
    view->enableOfferedButtons();
}

void Aud_PresentDialogMediator::popupCreated() {
    Aud_PresentDialog* view = dialog();
    if (!view) return;
    for (Aud_DataButton* button : view->buttons()) {
        // The present name is read at the click, not when connecting, so a button relabelled later
        // sends its current present. A button without the property yields an empty name, which
        // sendPresent drops.
        connect(button, &Aud_DataButton::clicked, this, [this, button] {
            sendPresent(button->property(Aud_PresentDialog::PRESENT_NAME.toUtf8()).toString());
        });
    }
    sendNotification(C::VIEW_GET_PRESENT_INFO);
}

void Aud_PresentDialogMediator::sendPresent(const QString& presentName) {
    Aud_PresentDialog* view = dialog();
    if (!view || presentName.isEmpty()) return;
    // Disabling comes before sending: it blocks a second press, and if a refusal arrived inside
    // the send, disabling afterwards would undo its reopening.
    view->disableButtons();
    sendNotification(C::VIEW_CLICK_PRESENT_POINT, {{QStringLiteral("point"), presentName}});
}
