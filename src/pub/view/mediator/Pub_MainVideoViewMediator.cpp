/*
 * Wires notifications to video handlers in the constructor, which is all the code there is. Apart
 * from one lambda the handlers are inherited from the shared video mediator, so their behaviour is
 * changed there and their triggers here.
 */
#include "pub/view/mediator/Pub_MainVideoViewMediator.h"

#include "pub/PubRole.h"
#include "pub/constant/Pub_AppConst.h"

using C = Pub_AppConst;
using M = Pub_MainVideoViewMediator;

Pub_MainVideoViewMediator::Pub_MainVideoViewMediator(room::RoomVideoView* view)
    : RoomVideoViewMediator(NAME, view, C::VIEW_REQUEST_CAMERA_INFO_MAIN) {
    on(C::VIEW_SET_PREPARE_MODE, &M::showView);
    on(C::CONTROLLER_ATTACH_CAMERA_TO_MAIN_VIDEO, &M::attachOwnCamera);
    // In a two-shot the own camera is the sub video's.
    on(C::CONTROLLER_SUCCESS_CHANGE_CAMERA, [this](const mvc::Notification& n) {
        // A missing chat_mode reads as 0 and is judged by isTwoShot like any other mode.
        if (!PubRole::isTwoShot(n.value(QStringLiteral("chat_mode")).toInt()))
            switchCamera(n, true);
    });
    on(C::VIEW_ROTATE_MAIN_VIDEO, &M::quarterTurn);
    on(C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO, &M::attachStreamAfterCamera);
    on(C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN, &M::takePartnerInfo);
    on(C::CONTROLLER_SET_ROTATE_MAIN, &M::setRotation);
    on(C::VIEW_REQUEST_END_CHAT, &M::clearAtEndOfChat);
    on(C::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, &M::turnWithDevice);
}
