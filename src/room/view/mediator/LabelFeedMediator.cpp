/*
 * Drives one label from a table of feeds, each pairing a notification with the body field to show.
 * The table also yields the list of interests, so a new feed needs only a new row.
 */
#include "room/view/mediator/LabelFeedMediator.h"

#include <QLabel>
#include <cmath>

#include "shared/model/vo/RecordFields.h"
#include "room/view/FeedView.h"

namespace room {

LabelFeedMediator::LabelFeedMediator(QString name, FeedView* view, QList<Feed> feeds,
                                     QString requestOnCreate)
    : RoomGroupMediator(std::move(name), view),
      feeds_(std::move(feeds)),
      requestOnCreate_(std::move(requestOnCreate)) {}

QStringList LabelFeedMediator::listNotificationInterests() const {
    QStringList names;
    for (const Feed& feed : feeds_) {
        names.append(feed.notification);
    }
    return names;
}

void LabelFeedMediator::handleNotification(const mvc::Notification& notification) {
    auto* view = qobject_cast<FeedView*>(group());
    if (!view) {
        return;
    }
    // The first row with the name decides; a second row for the same notification is never
    // reached.
    for (const Feed& feed : feeds_) {
        if (feed.notification != notification.getName()) {
            continue;
        }
        const QVariant value = notification.value(feed.field);
        // toReal() serves only as the test for a number; the label is written from the received
        // value itself.
        if (feed.numeric && std::isnan(shared::RecordFields::toReal(value))) {
            return;
        }
        view->feedLabel()->setText(shared::RecordFields::toText(value));
        return;
    }
}

void LabelFeedMediator::groupCreated() {
    // Waits for the view because an answer that arrives without one is dropped above.
    if (!requestOnCreate_.isEmpty()) {
        sendNotification(requestOnCreate_);
    }
}

}  // namespace room
