#pragma once

#include "room/view/mediator/RoomToggleMediator.h"

// The viewer's microphone switch follows the microphone's answers and works only in a two-shot.
class Aud_MicButtonMediator : public room::RoomToggleMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_MicButtonMediator");

    explicit Aud_MicButtonMediator(room::ImageToggleButton* button);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
};
