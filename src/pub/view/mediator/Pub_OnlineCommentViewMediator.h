#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

class Pub_OnlineCommentView;

// The online comment strip: hidden until waiting begins and again from the first two-shot;
// its text and colour follow every echoed online comment.
class Pub_OnlineCommentViewMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_OnlineCommentViewMediator");

    explicit Pub_OnlineCommentViewMediator(Pub_OnlineCommentView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void groupCreated() override;
};
