/*
 * Keeps a table of camera reports and derives the overlay's visibility from the partner's entry. A
 * report goes into the table first and then, once a two-shot has started, to the overlay if its
 * sender is the partner; a move reads the table instead. The partner and the listing are asked of
 * the clients proxy each time, not stored here.
 */
#include "pub/view/mediator/Pub_NoVideoViewMediator.h"

#include "mvc/Facade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/view/component/subview/Pub_NoVideoView.h"

using C = Pub_AppConst;

namespace {
const QString kRoomUserHash = QStringLiteral("room_user_hash");

// Null without a facade; the callers check for it and then find nobody listed and no partner.
std::shared_ptr<Pub_ClientsProxy> clientsOf(mvc::Facade* core) {
    return core ? core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME) : nullptr;
}
}  // namespace

Pub_NoVideoViewMediator::Pub_NoVideoViewMediator(Pub_NoVideoView* view)
    : RoomGroupMediator(NAME, view) {}

QStringList Pub_NoVideoViewMediator::listNotificationInterests() const {
    return {C::MODEL_GET_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT,
            C::MODEL_LOST_PLAY_STREAM, C::MODEL_GET_STATUS_CAMERA};
}

void Pub_NoVideoViewMediator::handleNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    if (name == C::MODEL_GET_STATUS_CAMERA) {
        takeCameraStatus(notification.getBody());
    } else if (name == C::MODEL_LOST_PLAY_STREAM) {
        // Shown whatever the table says. The table is left alone, so in a two-shot the partner's
        // next camera-on report hides the overlay again.
        if (QWidget* overlay = group()) overlay->show();
    } else {
        startTwoShot();
    }
}

// The member list knows the partner the move named, the move's command having run first.
void Pub_NoVideoViewMediator::startTwoShot() {
    inTwoShot_ = true;
    // A partner who has not reported counts as camera off. Without a partner the key is empty,
    // which the table never holds, so the overlay shows then too.
    if (QWidget* overlay = group()) overlay->setVisible(!cameraOn_.value(partner(), false));
}

void Pub_NoVideoViewMediator::takeCameraStatus(const QVariantMap& status) {
    const QString sender = status.value(kRoomUserHash).toString();
    bool isNumber = false;
    const double value = status.value(QStringLiteral("status")).toDouble(&isNumber);
    // A missing or unreadable status leaves isNumber false and counts as off.
    const bool cameraOn = isNumber && value == C::DEVICE_ON;
    rememberCameraStatus(sender, cameraOn);
    QWidget* overlay = group();
    // partner() is empty when there is none, so a report without a hash would match it but for the
    // empty check.
    if (overlay && inTwoShot_ && !sender.isEmpty() && sender == partner()) {
        overlay->setVisible(!cameraOn);
    }
}

// Only members still listed are kept, so the table is never longer than the member list.
void Pub_NoVideoViewMediator::rememberCameraStatus(const QString& sender, bool cameraOn) {
    for (auto it = cameraOn_.begin(); it != cameraOn_.end();) {
        // erase already returns the next entry; the iterator is advanced by hand only when the
        // entry stays.
        it = isListed(it.key()) ? std::next(it) : cameraOn_.erase(it);
    }
    if (!sender.isEmpty() && isListed(sender)) cameraOn_.insert(sender, cameraOn);
}

bool Pub_NoVideoViewMediator::isListed(const QString& roomUserHash) const {
    const auto clients = clientsOf(facade());
    return clients && clients->getClient(QStringLiteral("roomUserHash"), roomUserHash);
}

QString Pub_NoVideoViewMediator::partner() const {
    const auto clients = clientsOf(facade());
    const auto partner = clients ? clients->partner() : nullptr;
    return partner ? partner->roomUserHash : QString();
}
