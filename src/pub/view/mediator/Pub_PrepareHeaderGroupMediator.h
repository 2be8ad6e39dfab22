#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

class Pub_PrepareHeaderGroup;

// Shows the preparation header in preparation mode and takes it out once waiting starts.
class Pub_PrepareHeaderGroupMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_PrepareHeaderGroupMediator");

    explicit Pub_PrepareHeaderGroupMediator(Pub_PrepareHeaderGroup* group);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
};
