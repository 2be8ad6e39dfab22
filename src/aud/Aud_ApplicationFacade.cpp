#include "aud/Aud_ApplicationFacade.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/controller/Aud_GetDeviceSettingCommand.h"
#include "aud/controller/Aud_SaveDeviceSettingCommand.h"
#include "aud/controller/Aud_GetDevicePermissionCommand.h"
#include "aud/controller/Aud_SetCameraSettingCommand.h"
#include "aud/controller/Aud_SetMicSettingCommand.h"
#include "aud/controller/Aud_SetSpeakerVolumeCommand.h"
#include "aud/controller/Aud_ChangeCameraCommand.h"
#include "aud/controller/Aud_ChangeMicOnOffCommand.h"
#include "aud/controller/Aud_DeviceOffCommand.h"
#include "aud/controller/Aud_GetCameraInfoCommand.h"
#include "aud/controller/Aud_DeactivateCommand.h"
#include "aud/controller/Aud_ActiveCommand.h"
#include "aud/controller/Aud_RequestCameraInfoCommand.h"
#include "aud/controller/Aud_ChangeVideoStatusCommand.h"
#include "aud/controller/Aud_SetDefaultRotateCommand.h"
#include "aud/controller/Aud_ChangeCameraSettingCommand.h"
#include "aud/controller/Aud_RequestChangeImageQualityCommand.h"
#include "aud/controller/Aud_GetDialogInfoCommand.h"
#include "aud/controller/Aud_GetChatInfoCommand.h"
#include "aud/controller/Aud_CheckAppVersionCommand.h"
#include "aud/controller/Aud_ExitCommand.h"
#include "aud/controller/Aud_ExitToTopCommand.h"
#include "aud/controller/Aud_GetAppInfoCommand.h"
#include "aud/controller/Aud_GetConnectInfoCommand.h"
#include "aud/controller/Aud_GetPublisherProfileCommand.h"
#include "aud/controller/Aud_ShowStoreCommand.h"
#include "aud/controller/Aud_StartUpCommand.h"
#include "aud/controller/Aud_UpdateClientCommand.h"
#include "aud/controller/Aud_UpdateMyClientCommand.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "aud/view/mediator/Aud_ViewNavigatorMediator.h"

Aud_ApplicationFacade::Aud_ApplicationFacade() : RoomApplicationFacade(NAME) {}

Aud_ApplicationFacade* Aud_ApplicationFacade::getInstance() {
    return Facade::getInstance<Aud_ApplicationFacade>(NAME);
}

// One line per notification the audience's controller serves.
void Aud_ApplicationFacade::initializeFacade() {
    using C = Aud_AppConst;
    MVC_REGISTER_COMMAND(C::START_UP, Aud_StartUpCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_MY_CLIENT, Aud_UpdateMyClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_CLIENT, Aud_UpdateClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO, Aud_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO_CAMERA_SETTING, Aud_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO_ORIENTATION, Aud_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_APP_INFO, Aud_GetAppInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHECK_APP_VERSION, Aud_CheckAppVersionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CONNECT_INFO, Aud_GetConnectInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PUBLISHER_PROFILE, Aud_GetPublisherProfileCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SHOW_STORE, Aud_ShowStoreCommand);
    MVC_REGISTER_COMMAND(C::VIEW_EXIT, Aud_ExitCommand);
    MVC_REGISTER_COMMAND(C::VIEW_EXIT_TO_TOP, Aud_ExitToTopCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DEVICE_SETTING, Aud_GetDeviceSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_DEVICE_SETTING, Aud_SaveDeviceSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DEVICE_PERMISSION, Aud_GetDevicePermissionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_CAMERA_SETTING, Aud_SetCameraSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_MIC_SETTING, Aud_SetMicSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_SPEAKER_VOLUME, Aud_SetSpeakerVolumeCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_CAMERA, Aud_ChangeCameraCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_MIC_ON_OFF, Aud_ChangeMicOnOffCommand);
    MVC_REGISTER_COMMAND(C::VIEW_DEVICE_OFF, Aud_DeviceOffCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CAMERA_INFO, Aud_GetCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::DEACTIVE, Aud_DeactivateCommand);
    MVC_REGISTER_COMMAND(C::ACTIVE, Aud_ActiveCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CAMERA_INFO_SUB, Aud_RequestCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::MODEL_GET_CAMERA_INFO, Aud_ChangeVideoStatusCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_DEFAULT_ROTATE, Aud_SetDefaultRotateCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHANGE_CAMERA_QUALITY, Aud_ChangeCameraSettingCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CHANGE_IMAGE_QUALITY, Aud_RequestChangeImageQualityCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DIALOG_INFO, Aud_GetDialogInfoCommand);
}
