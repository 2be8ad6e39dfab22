#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomPopupMediator.h"

// Asks for the dialog info once the dialog exists, and again when the viewer's own record comes
// from the room (the info needs it); the quality toggles take the answer.
class Aud_VideoSettingDialogMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_VideoSettingDialogMediator");

    explicit Aud_VideoSettingDialogMediator(room::RoomPopup* dialog)
        : RoomPopupMediator(NAME, dialog) {}

    QStringList listNotificationInterests() const override { return {Aud_AppConst::MODEL_GET_ADD_MY_CLIENT}; }
    void handleNotification(const mvc::Notification&) override { popupCreated(); }

protected:
    void popupCreated() override { sendNotification(Aud_AppConst::VIEW_GET_DIALOG_INFO); }
};
