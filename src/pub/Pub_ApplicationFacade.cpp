#include "pub/Pub_ApplicationFacade.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/controller/Pub_GetDeviceSettingCommand.h"
#include "pub/controller/Pub_SaveDeviceSettingCommand.h"
#include "pub/controller/Pub_GetDevicePermissionCommand.h"
#include "pub/controller/Pub_SetCameraSettingCommand.h"
#include "pub/controller/Pub_SetMicSettingCommand.h"
#include "pub/controller/Pub_SetSpeakerVolumeCommand.h"
#include "pub/controller/Pub_ChangeCameraCommand.h"
#include "pub/controller/Pub_ChangeMicOnOffCommand.h"
#include "pub/controller/Pub_DeviceOffCommand.h"
#include "pub/controller/Pub_GetCameraInfoCommand.h"
#include "pub/controller/Pub_PlaySoundCommand.h"
#include "pub/controller/Pub_DeactivateCommand.h"
#include "pub/controller/Pub_ActiveCommand.h"
#include "pub/controller/Pub_RequestCameraInfoCommand.h"
#include "pub/controller/Pub_SendCameraInfoCommand.h"
#include "pub/controller/Pub_ChangeVideoStatusCommand.h"
#include "pub/controller/Pub_SetDefaultRotateCommand.h"
#include "pub/controller/Pub_ChangeCameraSettingCommand.h"
#include "pub/controller/Pub_RequestAnswerChangeImageQualityCommand.h"
#include "pub/controller/Pub_GetDialogInfoCommand.h"
#include "pub/controller/Pub_ChangeMosaicLevelCommand.h"
#include "pub/controller/Pub_GetAudienceInfoCommand.h"
#include "pub/controller/Pub_GetChatInfoCommand.h"
#include "pub/controller/Pub_GetPublisherInfoCommand.h"
#include "pub/controller/Pub_StartUpCommand.h"
#include "pub/controller/Pub_UpdateClientCommand.h"
#include "pub/controller/Pub_UpdateMyClientCommand.h"
#include "pub/controller/Pub_CheckAppVersionCommand.h"
#include "pub/controller/Pub_ExitCommand.h"
#include "pub/controller/Pub_GetAudienceProfileCommand.h"
#include "pub/controller/Pub_GetConnectInfoCommand.h"
#include "pub/controller/Pub_GetPrepareInfoCommand.h"
#include "pub/controller/Pub_GetWaitInfoCommand.h"
#include "pub/controller/Pub_ShowStoreCommand.h"
#include "pub/controller/Pub_StartUpCommand.h"
#include "pub/controller/Pub_UpdateSystemParamCommand.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "pub/view/mediator/Pub_ViewNavigatorMediator.h"

Pub_ApplicationFacade::Pub_ApplicationFacade() : RoomApplicationFacade(NAME) {}

Pub_ApplicationFacade* Pub_ApplicationFacade::getInstance() {
    return Facade::getInstance<Pub_ApplicationFacade>(NAME);
}

// One line per notification the publisher's controller serves.
void Pub_ApplicationFacade::initializeFacade() {
    using C = Pub_AppConst;
    MVC_REGISTER_COMMAND(C::START_UP, Pub_StartUpCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_MY_CLIENT, Pub_UpdateMyClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_CLIENT, Pub_UpdateClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO, Pub_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO_ORIENTATION, Pub_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_AUDIENCE_INFO, Pub_GetAudienceInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PUBLISHER_INFO, Pub_GetPublisherInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PREPARE_INFO, Pub_GetPrepareInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHECK_APP_VERSION, Pub_CheckAppVersionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_WAIT_INFO, Pub_GetWaitInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_WAIT_PARAM, Pub_UpdateSystemParamCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CONNECT_INFO, Pub_GetConnectInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_AUDIENCE_PROFILE, Pub_GetAudienceProfileCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SHOW_STORE, Pub_ShowStoreCommand);
    MVC_REGISTER_COMMAND(C::VIEW_EXIT, Pub_ExitCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DEVICE_SETTING, Pub_GetDeviceSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_DEVICE_SETTING, Pub_SaveDeviceSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DEVICE_PERMISSION, Pub_GetDevicePermissionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_CAMERA_SETTING, Pub_SetCameraSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_MIC_SETTING, Pub_SetMicSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_SPEAKER_VOLUME, Pub_SetSpeakerVolumeCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_CAMERA, Pub_ChangeCameraCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_MIC_ON_OFF, Pub_ChangeMicOnOffCommand);
    MVC_REGISTER_COMMAND(C::VIEW_DEVICE_OFF, Pub_DeviceOffCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CAMERA_INFO, Pub_GetCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_PLAY_SOUND_CHECK, Pub_PlaySoundCommand);
    MVC_REGISTER_COMMAND(C::DEACTIVE, Pub_DeactivateCommand);
    MVC_REGISTER_COMMAND(C::ACTIVE, Pub_ActiveCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CAMERA_INFO_MAIN, Pub_RequestCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CAMERA_INFO_SUB, Pub_RequestCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SEND_CAMERA_INFO, Pub_SendCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::MODEL_GET_CAMERA_INFO, Pub_ChangeVideoStatusCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_DEFAULT_ROTATE, Pub_SetDefaultRotateCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_CAMERA_QUALITY, Pub_ChangeCameraSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY, Pub_RequestAnswerChangeImageQualityCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DIALOG_INFO, Pub_GetDialogInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_MOSAIC_LEVEL, Pub_ChangeMosaicLevelCommand);
}
