/*
 * Creation of the popup sends the info request; the answer stores the chat mode and may reveal the
 * rotate-partner area.
 */
#include "pub/view/mediator/Pub_VideoSettingDialogMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_VideoSettingDialog.h"

using C = Pub_AppConst;

Pub_VideoSettingDialogMediator::Pub_VideoSettingDialogMediator(Pub_VideoSettingDialog* dialog)
    : RoomPopupMediator(NAME, dialog) {}

QStringList Pub_VideoSettingDialogMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_GET_DIALOG_INFO};
}

void Pub_VideoSettingDialogMediator::handleNotification(const mvc::Notification& notification) {
    // Stored before the dialog is looked up, so chatMode() is up to date even without one.
    chatMode_ = notification.value(QStringLiteral("chat_mode")).toInt();
    auto* dialog = qobject_cast<Pub_VideoSettingDialog*>(popup());
    if (dialog && (chatMode_ == C::CHAT_MODE_TWO_SHOT || chatMode_ == C::CHAT_MODE_PREMIUM)) {
        // Only switched on here: an answer outside a two-shot leaves the area as it was.
        dialog->showRotatePartnerArea(true);
    }
}

void Pub_VideoSettingDialogMediator::popupCreated() {
    sendNotification(C::VIEW_GET_DIALOG_INFO);
}
