/*
 * Registers the publisher's extra broadcast messages, each tied to the note it leaves as. Camera
 * status is the one registered with notOwn; the others use always.
 */
#include "pub/model/Pub_SoProxy.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_RtmpProxy.h"

namespace {
using C = Pub_AppConst;
}  // namespace

Pub_SoProxy::Pub_SoProxy() : RoomSoProxy(NAME, C::MEMBER_TYPE_AUDIENCE, vo_, Pub_RtmpProxy::NAME) {
    on("getMovePremiumTwoshot", always(C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT));
    on("getPreviewCnt", always(C::MODEL_GET_PREVIEW_COUNT));
    on("getStatusCamera", notOwn(C::MODEL_GET_STATUS_CAMERA));
    on("getCutPublisher", always(C::MODEL_GET_CUT_PUBLISHER));
}

// Looked up afresh on each call; null until the member list holds an own record.
std::shared_ptr<const room::RoomClientVO> Pub_SoProxy::myClient() const {
    const auto clients =
        facade() ? facade()->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME) : nullptr;
    return clients ? clients->getMyClient() : nullptr;
}
