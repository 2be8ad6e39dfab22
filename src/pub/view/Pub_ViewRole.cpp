/*
 * Fills one table of hooks that hands the room widgets the publisher's facade, pictures, message
 * names and own widget classes. get() builds the table on its first call and returns the same
 * object by reference after that.
 */
#include "pub/view/Pub_ViewRole.h"

#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_BalloonBG.h"
#include "pub/view/component/Pub_ChatLogPopup.h"
#include "pub/view/component/Pub_PointBG.h"
#include "pub/view/component/itemrenderer/Pub_ChatLogListItemRenderer.h"
#include "room/view/RoomImages.h"

using C = Pub_AppConst;
using Role = room::RoomViewRole;

const room::RoomViewRole& Pub_ViewRole::get() {
    // The initialisers must stay in the order Role declares its fields. The facade is fetched when
    // core is called, not when the table is built.
    static const Role role{
        .core = [] { return static_cast<mvc::Facade*>(Pub_ApplicationFacade::getInstance()); },
        .image = RoomImages::pub,
        .systemComments = {C::MODEL_GET_SYSTEM_COMMENT, C::VIEW_ADD_SYSTEM_COMMENT_LOG},
        .missingSenderNickname = {},
        .chatDisplayModes = {C::MODEL_GET_MOVE_TWO_SHOT, C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT},
        .balloonBG = Role::make<room::BalloonBG, Pub_BalloonBG>,
        .chatLogRow = Role::make<room::ChatLogListItemRenderer, Pub_ChatLogListItemRenderer>,
        .chatLogPopup = Role::make<room::ChatLogPopup, Pub_ChatLogPopup>,
        .pointBG = Role::make<room::PointBG, Pub_PointBG>,
    };
    return role;
}
