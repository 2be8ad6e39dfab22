/*
 * Turns the room's broadcast messages into notifications for the viewer's side. The constructor
 * registers one handler per message; some compare the sender's hash with the viewer's own record,
 * others look at a code in the message. The viewer's record comes from Aud_ClientsProxy through
 * myClient.
 */
#include "aud/model/Aud_SoProxy.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_RtmpProxy.h"
#include "shared/model/WireRecord.h"

namespace {

using C = Aud_AppConst;

const QString kRoomUserHash = QStringLiteral("room_user_hash");

}  // namespace

Aud_SoProxy::Aud_SoProxy() : RoomSoProxy(NAME, C::MEMBER_TYPE_PUBLISHER, vo_, Aud_RtmpProxy::NAME) {
    // The message key room_user_hash is compared with the record field roomUserHash; the whole
    // message is passed on in both cases.
    on("getMoveTwoshot", [this](const QVariantMap& m) {
        sendNotification(isOwn(m, kRoomUserHash, QStringLiteral("roomUserHash"))
                             ? C::MODEL_GET_MY_MOVE_TWO_SHOT
                             : C::MODEL_GET_MOVE_TWO_SHOT,
                         m);
    });
    on("getMovePeep", ownOnly(C::MODEL_GET_MOVE_PEEP));
    // Other voice types are ignored here. The notification is the one Aud_RtmpProxy sends for
    // getMultiVoiceInfo.
    on("getMoveMultiVoice", [this](const QVariantMap& m) {
        if (shared::WireRecord::equalsNumber(m.value(QStringLiteral("type")),
                                               C::AUDIENCE_VOICE_TYPE_ALL)) {
            sendNotification(C::MODEL_REQUEST_VOICE_PLAY_KEY,
                             {{kRoomUserHash, m.value(kRoomUserHash)}});
        }
    });
    // Any other result leaves the playing voice alone.
    on("getCanMultiVoice", [this](const QVariantMap& m) {
        if (shared::WireRecord::equalsNumber(m.value(QStringLiteral("result")),
                                               C::MIC_AVAILABLE_PURCHASE)) {
            sendNotification(C::MODEL_STOP_PLAY_VOICE);
        }
    });
}

// Null when the facade or the clients proxy is missing.
std::shared_ptr<const room::RoomClientVO> Aud_SoProxy::myClient() const {
    const auto clients =
        facade() ? facade()->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME) : nullptr;
    return clients ? clients->getMyClient() : nullptr;
}
