/*
 * Turns each tap of a button into one stored notification; a body function, if given, runs at the
 * tap and gets the widget as it is then.
 */
#include "room/view/mediator/RoomClickMediator.h"

#include "platform/ui/PointerArea.h"

namespace room {

RoomClickMediator::RoomClickMediator(QString name, ui::PointerArea* button, QString notification,
                                     Body body)
    : RoomGroupMediator(std::move(name), button),
      notification_(std::move(notification)),
      body_(std::move(body)) {
    // clicked() is virtual, so an override such as RoomButtonMediator's receives the tap.
    connect(button, &ui::PointerArea::clicked, this, &RoomClickMediator::clicked);
}

QVariantMap RoomClickMediator::targetBody(QWidget* button) {
    return {{QStringLiteral("target"), QVariant::fromValue(button)}};
}

void RoomClickMediator::clicked() {
    if (body_) {
        sendNotification(notification_, body_(widget()));
    } else {
        sendNotification(notification_);
    }
}

}  // namespace room
