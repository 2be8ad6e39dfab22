#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomClickMediator.h"

// The viewer's camera button opens the camera balloon. A camera picked there is announced to
// the room, so the button waits for the viewer's own record from the room, the sign that the
// viewer has joined: a call before the connection exists would end the session.
class Aud_CameraSettingButtonMediator : public room::RoomClickMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CameraSettingButtonMediator");

    explicit Aud_CameraSettingButtonMediator(ui::PointerArea* button);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
};
