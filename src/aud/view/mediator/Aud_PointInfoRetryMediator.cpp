#include "aud/view/mediator/Aud_PointInfoRetryMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "mvc/Facade.h"
#include "shared/model/vo/RecordFields.h"

using C = Aud_AppConst;

QStringList Aud_PointInfoRetryMediator::listNotificationInterests() const {
    return {C::START_UP, C::VIEW_REQUEST_POINT_INFO, C::MODEL_SUCCESS_REQUEST_POINT_INFO,
            C::MODEL_FAILED_REQUEST_POINT_INFO, C::MODEL_GET_ADD_CLIENT};
}

void Aud_PointInfoRetryMediator::handleNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    if (name == C::START_UP) {
        pointInfoSucceeded_ = false;
        asked_ = answered_ = 0;
        askAfterRefusal_ = false;
    } else if (name == C::VIEW_REQUEST_POINT_INFO) {
        ++asked_;
    } else if (name == C::MODEL_SUCCESS_REQUEST_POINT_INFO) {
        ++answered_;
        pointInfoSucceeded_ = true;
    } else if (name == C::MODEL_FAILED_REQUEST_POINT_INFO) {
        ++answered_;
        onRefused();
    } else if (name == C::MODEL_GET_ADD_CLIENT) {
        onPerformerAdded(notification.getBody());
    }
}

void Aud_PointInfoRetryMediator::onPerformerAdded(const QVariantMap& record) {
    // Before the own add-client record the sequencer's own request is still to come.
    if (pointInfoSucceeded_ || !ownHashKnown() ||
        shared::RecordFields::isAbsent(record.value(QStringLiteral("room_user_hash")))) {
        return;
    }
    // The unanswered request may still succeed; only its refusal calls for another.
    if (isAsking()) {
        askAfterRefusal_ = true;
        return;
    }
    // This mediator hears the record before the sequencer files it, so it files it first:
    // the request must name the performer the record has just made known.
    sendNotification(C::VIEW_UPDATE_CLIENT, record);
    sendNotification(C::VIEW_REQUEST_POINT_INFO);
}

// The performer's record has been filed since, by the sequencer.
void Aud_PointInfoRetryMediator::onRefused() {
    if (!askAfterRefusal_ || pointInfoSucceeded_ || isAsking()) return;
    askAfterRefusal_ = false;
    sendNotification(C::VIEW_REQUEST_POINT_INFO);
}

bool Aud_PointInfoRetryMediator::ownHashKnown() const {
    const auto clients =
        facade() ? facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME) : nullptr;
    const auto me = clients ? clients->getMyClient() : nullptr;
    return me && !me->roomUserHash.isEmpty();
}
