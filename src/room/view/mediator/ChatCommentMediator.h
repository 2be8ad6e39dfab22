#pragma once

#include <QVariantMap>

#include "room/view/RoomViewRole.h"
#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

// Mediator of a chat display: turns every comment notification of its role into a chat line
// for the display; the other notifications it hears go to handleOther.
class ChatCommentMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    ChatCommentMediator(QString name, QWidget* display, const RoomViewRole& role,
                        QStringList otherInterests);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    const RoomViewRole& role() const { return role_; }
    virtual void addLine(const QVariantMap& line) = 0;
    virtual void handleOther(const mvc::Notification& notification) = 0;

private:
    const RoomViewRole& role_;
    QStringList otherInterests_;
};

}  // namespace room
