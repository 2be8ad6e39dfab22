/*
 * Its whole behaviour is a table, filled in the constructor, from notification to handler. The
 * start of waiting hides the view and either two-shot move shows it; the other entries deal with
 * the camera and its rotation.
 */
#include "pub/view/mediator/Pub_SubVideoViewMediator.h"

#include "pub/PubRole.h"
#include "pub/constant/Pub_AppConst.h"

using C = Pub_AppConst;
using M = Pub_SubVideoViewMediator;

Pub_SubVideoViewMediator::Pub_SubVideoViewMediator(room::RoomVideoView* view)
    : RoomVideoViewMediator(NAME, view, C::VIEW_REQUEST_CAMERA_INFO_SUB) {
    // Handlers are named through M, this class, which also satisfies the C++ access rule for
    // protected base members.
    on(C::MODEL_GET_START_WAIT, &M::hideView);
    on(C::MODEL_GET_MOVE_TWO_SHOT, &M::showView);
    on(C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, &M::showView);
    on(C::CONTROLLER_ATTACH_CAMERA_TO_SUB_VIDEO, &M::attachOwnCameraAfterStream);
    on(C::VIEW_ROTATE_SUB_VIDEO, &M::quarterTurn);
    // Outside a two-shot the own camera is the main video's.
    on(C::CONTROLLER_SUCCESS_CHANGE_CAMERA, [this](const mvc::Notification& n) {
        if (PubRole::isTwoShot(n.value(QStringLiteral("chat_mode")).toInt())) switchCamera(n, true);
    });
    on(C::CONTROLLER_SET_ROTATE_SUB, &M::setRotation);
    on(C::VIEW_REQUEST_END_CHAT, &M::clearAtEndOfChat);
    on(C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO, &M::turnWithDevice);
}
