/*
 * The button goes away on its own tap and in peep mode, and returns when the settings close or
 * VIEW_IGNORE_SHOW_VIDEO_SETTING arrives.
 */
#include "aud/view/mediator/Aud_VideoSettingButtonMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_VideoSettingButton.h"

using C = Aud_AppConst;

Aud_VideoSettingButtonMediator::Aud_VideoSettingButtonMediator(Aud_VideoSettingButton* button)
    : RoomButtonMediator(NAME, button, C::VIEW_CLICK_VIDEO_SETTING,
                         {.hidesOnTap = true,
                          .hiddenOn = {C::VIEW_SET_PEEP_MODE},
                          .shownOn = {C::VIEW_CLICK_CLOSE_VIDEO_SETTING, C::VIEW_IGNORE_SHOW_VIDEO_SETTING}}) {}
