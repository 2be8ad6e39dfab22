#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

class Pub_HandleNameView;

// Asks for the performer's record once its view exists and shows the nickname of each answer.
class Pub_HandleNameViewMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_HandleNameViewMediator");

    explicit Pub_HandleNameViewMediator(Pub_HandleNameView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void groupCreated() override;
};
