#pragma once

#include "room/view/mediator/RoomToggleMediator.h"

// The viewer's microphone switch follows the microphone's answers and works only in a two-shot,
// once the viewer has joined the room (its own record has come): a switch is announced to the
// room, and a call before the connection exists would end the session.
class Aud_MicButtonMediator : public room::RoomToggleMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_MicButtonMediator");

    explicit Aud_MicButtonMediator(room::ImageToggleButton* button);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    bool twoShot_ = false;
    bool joined_ = false;
};
