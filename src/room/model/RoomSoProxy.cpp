/*
 * Turns broadcasts arriving on a remote shared object into notifications for the rest of the core.
 * The constructor fills a table of handlers, and connect gives that table to a new shared object.
 * From then on a broadcast runs the handler registered under its name, which drops an argument
 * that holds no record, compares the record with the own member or the partner's member type where
 * that matters, and sends a notification. The shared object lives in the record the subclass
 * passes in, and its presence there is what marks the channel as open.
 */
#include "room/model/RoomSoProxy.h"

#include "platform/rtmp/NetConnection.h"
#include "room/constant/RoomAppConst.h"
#include "room/model/RoomRecordProxy.h"
#include "room/model/RoomRtmpProxy.h"
#include "room/model/vo/RoomClientVO.h"
#include "shared/model/WireRecord.h"

namespace room {

namespace {

using C = RoomAppConst;

const QString kRoomUserHash = QStringLiteral("room_user_hash");

}  // namespace

// The record is a member of the subclass, constructed after this base, so the reference may be
// bound here but not read through. The handlers registered below merely capture this; they call
// myClient, pure virtual in this class, when a broadcast runs them, not during construction.
RoomSoProxy::RoomSoProxy(const QString& name, int partnerMemberType, RoomSoVO& record,
                         QString rtmpProxyName)
    : Proxy(name),
      partnerMemberType_(partnerMemberType),
      record_(record),
      rtmpProxyName_(std::move(rtmpProxyName)) {
    registerSharedHandlers();
}

// The 22 handlers; those without effect in both roles stay offered, so that their broadcasts
// raise no asynchronous error.
void RoomSoProxy::registerSharedHandlers() {
    for (const char* name :
         {"getMovePremiumTwoshot", "getMovePeep", "getMoveMultiVoice", "getCanMultiVoice",
          "getPreviewCnt", "getStatusCamera", "getCutPublisher", "getChatCnt", "getEndPreview",
          "getInputPublicComment", "getInputPrivateComment", "getMoveMulti"}) {
        on(QString::fromLatin1(name), nothing());
    }
    on("getAddClient", [this](const QVariantMap& m) {
        // The own test comes first, so a record that is own is never also announced as the
        // partner's. This broadcast is matched by "hash", while the other own-member tests here
        // use room_user_hash.
        if (isOwn(m, QStringLiteral("hash"), QStringLiteral("hash"))) {
            mvc::Facade* core = facade();
            // The streaming proxy is told before the notification goes out, so receivers find it
            // already informed. Without a core or that proxy, the notification is still sent.
            if (auto rtmp = core ? core->retrieveProxy<RoomRtmpProxy>(rtmpProxyName_) : nullptr) {
                rtmp->ownRecordArrived();
            }
            sendNotification(C::MODEL_GET_ADD_MY_CLIENT, m);
        } else if (isPartner(m)) {
            sendNotification(C::MODEL_GET_ADD_CLIENT, m);
        }
    });
    on("getEndChat", ownOnly(C::MODEL_GET_END_CHAT));
    on("getDelClient", [this](const QVariantMap& m) {
        if (isOwn(m, kRoomUserHash, QStringLiteral("roomUserHash"))) {
            sendNotification(C::MODEL_GET_DEL_MY_CLIENT);
        } else if (isPartner(m)) {
            sendNotification(C::MODEL_GET_DEL_CLIENT, m);
        }
    });
    on("getMoveTwoshot", always(C::MODEL_GET_MOVE_TWO_SHOT));
    on("getMarrigeInterviewEventLeftTime", always(C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME));
    on("getAdminComment", always(C::MODEL_GET_ADMIN_COMMENT));
    on("getPublicComment", always(C::MODEL_GET_PUBLIC_COMMENT));
    on("getSystemComment", always(C::MODEL_GET_SYSTEM_COMMENT));
    on("getCameraInfo", notOwn(C::MODEL_GET_CAMERA_INFO));
    on("getStatusMic", always(C::MODEL_GET_STATUS_MIC));
}

void RoomSoProxy::on(const QString& handler, Handler effect) {
    // A broadcast whose argument is no record is dropped.
    handlers_.add(handler, [effect = std::move(effect)](const QVariantList& args) {
        if (const auto record = shared::WireRecord::recordOf(args)) effect(*record);
    });
}

RoomSoProxy::Handler RoomSoProxy::always(const QString& notification) {
    return [this, notification](const QVariantMap& m) { sendNotification(notification, m); };
}

RoomSoProxy::Handler RoomSoProxy::ownOnly(const QString& notification) {
    return [this, notification](const QVariantMap& m) {
        if (isOwn(m, kRoomUserHash, QStringLiteral("roomUserHash"))) {
            sendNotification(notification, m);
        }
    };
}

RoomSoProxy::Handler RoomSoProxy::notOwn(const QString& notification) {
    return [this, notification](const QVariantMap& m) {
        if (!isOwn(m, kRoomUserHash, QStringLiteral("roomUserHash"))) {
            sendNotification(notification, m);
        }
    };
}

RoomSoProxy::Handler RoomSoProxy::nothing() {
    return [](const QVariantMap&) {};
}

bool RoomSoProxy::isOwn(const QVariantMap& message, const QString& wireKey,
                        const QString& field) const {
    const auto me = myClient();
    return shared::WireRecord::isOwn(me.get(), field, message.value(wireKey));
}

bool RoomSoProxy::isPartner(const QVariantMap& message) const {
    return shared::WireRecord::equalsNumber(message.value(QStringLiteral("member_type")),
                                        partnerMemberType_);
}

void RoomSoProxy::connect(rtmp::NetConnection* connection) {
    // A call while the channel is open is ignored, even with a different connection; moving to
    // another one needs disconnectSo first.
    if (record_.so) return;
    auto* object = new rtmp::SharedObject(C::REMOTE_SO_NAME, false);
    record_.so.reset(object);
    QObject::connect(object, &rtmp::SharedObject::sync, object, [this](const QVariantList&) {
        sendNotification(C::MODEL_SUCCESS_CONNECT_SO);
    });
    QObject::connect(object, &rtmp::SharedObject::asyncError, object,
                     [this](const QString&) { sendNotification(C::MODEL_SO_ASYNC_ERROR); });
    // The signals and the handler table are attached before connect, so nothing that opening
    // triggers can arrive unheard.
    object->setClient(&handlers_);
    // Without a live connection nothing was opened; keeping the object would bar a later open.
    if (!object->connect(connection)) record_.so.reset();
}

void RoomSoProxy::disconnectSo() {
    record_.so.reset();
}

void RoomSoProxy::dealloc() {
    // The channel closes while the proxy is still registered; releaseQuietly does this step alone
    // and leaves the registration.
    disconnectSo();
    deallocProxy(*this, [] {});
}

void RoomSoProxy::releaseQuietly() {
    disconnectSo();
}

}  // namespace room
