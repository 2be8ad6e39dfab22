#pragma once

#include "room/view/mediator/RoomToggleMediator.h"

// The performer's microphone switch follows the microphone's answers; waiting greys it out
// with the off picture, and a move into a two-shot brings back what it showed before.
class Pub_MicButtonMediator : public room::RoomToggleMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_MicButtonMediator");

    explicit Pub_MicButtonMediator(room::ImageToggleButton* button);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
    bool prepareSelected() const { return prepareSelected_; }

private:
    bool prepareSelected_ = false;
};
