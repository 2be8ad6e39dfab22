#include "aud/view/Aud_ViewRole.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "room/view/RoomImages.h"

using C = Aud_AppConst;

const room::RoomViewRole& Aud_ViewRole::get() {
    static const room::RoomViewRole role{
        .core = [] { return static_cast<mvc::Facade*>(Aud_ApplicationFacade::getInstance()); },
        .image = RoomImages::aud,
        .systemComments = {C::MODEL_GET_SYSTEM_COMMENT},
        .missingSenderNickname = C::NICKNAME_OTHER_AUDIENCE,
        .chatDisplayModes = {C::MODEL_GET_MY_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PEEP},
    };
    return role;
}
