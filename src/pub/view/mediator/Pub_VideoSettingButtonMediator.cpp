/*
 * Hiding is tied to the tap itself through hidesOnTap, so hiddenOn stays empty; closing the video
 * setting or VIEW_IGNORE_SHOW_VIDEO_SETTING shows the button again.
 */
#include "pub/view/mediator/Pub_VideoSettingButtonMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_VideoSettingButton.h"

using C = Pub_AppConst;

Pub_VideoSettingButtonMediator::Pub_VideoSettingButtonMediator(Pub_VideoSettingButton* button)
    : RoomButtonMediator(NAME, button, C::VIEW_CLICK_VIDEO_SETTING,
                         {.hidesOnTap = true,
                          .hiddenOn = {},
                          .shownOn = {C::VIEW_CLICK_CLOSE_VIDEO_SETTING, C::VIEW_IGNORE_SHOW_VIDEO_SETTING}}) {}
