/*
 * Feeds the strip from two kinds of notice: an online comment sets its text and colour, and the
 * other three decide whether it takes part in the layout. Comments are passed on even while the
 * strip is out of the layout.
 */
#include "pub/view/mediator/Pub_OnlineCommentViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_OnlineCommentView.h"
#include "shared/model/vo/RecordFields.h"

using C = Pub_AppConst;

Pub_OnlineCommentViewMediator::Pub_OnlineCommentViewMediator(Pub_OnlineCommentView* view)
    : RoomGroupMediator(NAME, view) {}

QStringList Pub_OnlineCommentViewMediator::listNotificationInterests() const {
    return {C::MODEL_GET_ONLINE_COMMENT, C::MODEL_GET_START_WAIT, C::MODEL_GET_MOVE_TWO_SHOT,
            C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT};
}

void Pub_OnlineCommentViewMediator::handleNotification(const mvc::Notification& notification) {
    auto* strip = qobject_cast<Pub_OnlineCommentView*>(group());
    if (!strip) {
        return;
    }
    const QString& name = notification.getName();
    if (name == C::MODEL_GET_ONLINE_COMMENT) {
        strip->setComment(shared::RecordFields::toText(notification.value(QStringLiteral("comment"))),
                          notification.value(QStringLiteral("font_color")).toString());
    } else {
        // The start of waiting gives true; the two moves, the only other names listed, give false.
        strip->setIncludedInLayout(name == C::MODEL_GET_START_WAIT);
    }
}

void Pub_OnlineCommentViewMediator::groupCreated() {
    if (auto* strip = qobject_cast<Pub_OnlineCommentView*>(group())) {
        // Starts out of the layout, and only the start of waiting brings it in.
        strip->setIncludedInLayout(false);
    }
}
