#include "pub/view/Pub_ViewRole.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "room/view/RoomImages.h"

using C = Pub_AppConst;

const room::RoomViewRole& Pub_ViewRole::get() {
    static const room::RoomViewRole role{
        .core = [] { return static_cast<mvc::Facade*>(Pub_ApplicationFacade::getInstance()); },
        .image = RoomImages::pub,
        .systemComments = {C::MODEL_GET_SYSTEM_COMMENT, C::VIEW_ADD_SYSTEM_COMMENT_LOG},
        .missingSenderNickname = {},
        .chatDisplayModes = {C::MODEL_GET_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT},
    };
    return role;
}
