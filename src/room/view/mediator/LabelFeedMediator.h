#pragma once

#include <QList>

#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

class FeedView;

// Writes its view's label from a field of each notification it hears, as received (numbers in
// plain decimal digits, text as plain text); it may ask for its first value once its view
// exists.
class LabelFeedMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    struct Feed {
        QString notification;
        QString field;
        // A number: a notice without one in the field leaves the label as it is.
        bool numeric = false;
    };

    LabelFeedMediator(QString name, FeedView* view, QList<Feed> feeds, QString requestOnCreate = {});

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void groupCreated() override;

private:
    QList<Feed> feeds_;
    QString requestOnCreate_;
};

}  // namespace room
