#include "aud/view/mediator/Aud_SubVideoViewMediator.h"

#include "aud/constant/Aud_AppConst.h"

using C = Aud_AppConst;
using M = Aud_SubVideoViewMediator;

namespace {
// The core's first pick of camera 1 keeps the picture as it is; every other pick turns it.
bool turnsOnPick(const mvc::Notification& n) {
    const bool first = n.value(QStringLiteral("is_first_change")).toBool();
    return !(first && M::cameraIndexIn(n.getBody()) == 1);
}
}  // namespace

Aud_SubVideoViewMediator::Aud_SubVideoViewMediator(room::RoomVideoView* view)
    : RoomVideoViewMediator(NAME, view, C::VIEW_REQUEST_CAMERA_INFO_SUB) {
    on(C::VIEW_SET_TWO_SHOT_MODE, &M::showView);
    on(C::VIEW_SET_PEEP_MODE, &M::hideView);
    // A peeping viewer moved into a two-shot is on camera: it sees what it sends.
    on(C::MODEL_GET_MY_MOVE_TWO_SHOT, &M::showView);
    on(C::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO, &M::attachOwnCamera);
    on(C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
       [this](const mvc::Notification& n) { switchCamera(n, turnsOnPick(n)); });
    on(C::VIEW_CLICK_ROTATE_MY_VIDEO, &M::quarterTurn);
    on(C::CONTROLLER_SET_ROTATE_SUB, &M::setRotation);
    on(C::VIEW_REQUEST_END_CHAT, &M::clearAtEndOfChat);
    on(C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO, &M::turnWithDevice);
}
