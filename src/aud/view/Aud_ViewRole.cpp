/*
 * Fills in the table through which the shared room widgets get their audience variants: facade,
 * pictures, notification names and the makers of nested widgets. The view constructors of this
 * side pass it to their bases.
 */
#include "aud/view/Aud_ViewRole.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_BalloonBG.h"
#include "aud/view/component/Aud_ChatLogPopup.h"
#include "aud/view/component/Aud_PointBG.h"
#include "aud/view/component/itemrenderer/Aud_ChatLogListItemRenderer.h"
#include "room/view/RoomImages.h"

using C = Aud_AppConst;
using Role = room::RoomViewRole;

const room::RoomViewRole& Aud_ViewRole::get() {
    // Built on the first call and shared by later ones. The facade is wrapped in a function, so
    // building the table does not yet fetch it.
    static const Role role{
        .core = [] { return static_cast<mvc::Facade*>(Aud_ApplicationFacade::getInstance()); },
        .image = RoomImages::aud,
        .systemComments = {C::MODEL_GET_SYSTEM_COMMENT},
        .missingSenderNickname = C::NICKNAME_OTHER_AUDIENCE,
        .chatDisplayModes = {C::MODEL_GET_MY_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PEEP},
        .balloonBG = Role::make<room::BalloonBG, Aud_BalloonBG>,
        .chatLogRow = Role::make<room::ChatLogListItemRenderer, Aud_ChatLogListItemRenderer>,
        .chatLogPopup = Role::make<room::ChatLogPopup, Aud_ChatLogPopup>,
        .pointBG = Role::make<room::PointBG, Aud_PointBG>,
    };
    return role;
}
