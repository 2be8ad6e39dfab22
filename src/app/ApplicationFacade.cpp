/*
 * Ties the one-to-one core's notifications to the commands that carry them out, and turns
 * life-cycle calls into such notifications. The public methods do no work of their own beyond
 * storing the navigator: each sends a name, and the command registered under it takes over. invoke
 * belongs before the other calls, as it supplies the navigator and sends the start-up
 * notification.
 */
#include "app/ApplicationFacade.h"

#include "app/constant/AppConst.h"
#include "app/controller/ActiveCommand.h"
#include "app/controller/ActiveTimeOutCommand.h"
#include "app/controller/AddBlockUserCommand.h"
#include "app/controller/AdjustCameraSizeCommand.h"
#include "app/controller/CheckLocalClientInfoCommand.h"
#include "app/controller/CloseProcessCommand.h"
#include "app/controller/ConnectServerCommand.h"
#include "app/controller/DeactivateCommand.h"
#include "app/controller/DeactiveTimeOutCommand.h"
#include "app/controller/DisconnectServerCommand.h"
#include "app/controller/EndVideoChatCommand.h"
#include "app/controller/ExitCommand.h"
#include "app/controller/GetCameraInfoCommand.h"
#include "app/controller/GetConnectInfoCommand.h"
#include "app/controller/GetDevicePermissionCommand.h"
#include "app/controller/PlayStartCommand.h"
#include "app/controller/PublishAudioCommand.h"
#include "app/controller/PublishStartCommand.h"
#include "app/controller/PublishVideoCommand.h"
#include "app/controller/RequestAddClientCommand.h"
#include "app/controller/RequestAnswerChatCallCommand.h"
#include "app/controller/RequestChangeCameraCommand.h"
#include "app/controller/RequestChangeCameraOnOffCommand.h"
#include "app/controller/RequestChangeCameraRotationCommand.h"
#include "app/controller/RequestChatCallCommand.h"
#include "app/controller/RequestEndChatCommand.h"
#include "app/controller/RequestOfflineCommand.h"
#include "app/controller/RequestOnlineUsersCommand.h"
#include "app/controller/RequestRegisterOnlineCommand.h"
#include "app/controller/RequestSendMessageCommand.h"
#include "app/controller/RequestSendReportCommand.h"
#include "app/controller/RequestStopChatCallCommand.h"
#include "app/controller/SaveRegisterInfoCommand.h"
#include "app/controller/SetMicOnOffCommand.h"
#include "app/controller/StartUpCommand.h"
#include "platform/ui/ViewNavigator.h"

ApplicationFacade::ApplicationFacade() : Facade(NAME) {}

// The constructor and this lookup both use NAME; keep them on the same constant, so that they
// refer to one facade.
ApplicationFacade* ApplicationFacade::getInstance() {
    return Facade::getInstance<ApplicationFacade>(NAME);
}

// One line per notification the one-to-one controller serves.
void ApplicationFacade::initializeFacade() {
    using C = AppConst;
    // Each line pairs a name from AppConst with a command class, whose header has to be included
    // above. Names without a line, such as VIEW_SHOW_ERROR_DIALOG, start no command from this
    // table; AppConst lists that one among the requests to the popup orchestrator.
    MVC_REGISTER_COMMAND(C::STARTUP, StartUpCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHECK_LOCAL_CLIENT_INFO, CheckLocalClientInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_REGISTER_INFO, SaveRegisterInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CONNECT_INFO, GetConnectInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CONNECT_SERVER, ConnectServerCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ADD_CLIENT, RequestAddClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_REGISTER_ONLINE, RequestRegisterOnlineCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ONLINE_USERS, RequestOnlineUsersCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_OFFLINE, RequestOfflineCommand);
    MVC_REGISTER_COMMAND(C::VIEW_DISCONNECT_SERVER, DisconnectServerCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ADD_BLOCK_USER, AddBlockUserCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_SEND_REPORT, RequestSendReportCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CHAT_CALL, RequestChatCallCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_STOP_CHAT_CALL, RequestStopChatCallCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ANSWER_CHAT_CALL, RequestAnswerChatCallCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_DEVICE_PERMISSION, GetDevicePermissionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_PUBLISH_START, PublishStartCommand);
    MVC_REGISTER_COMMAND(C::VIEW_PUBLISH_VIDEO, PublishVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_PUBLISH_AUDIO, PublishAudioCommand);
    MVC_REGISTER_COMMAND(C::VIEW_PLAY_START, PlayStartCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_SEND_MESSAGE, RequestSendMessageCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SET_MIC_ON_OFF, SetMicOnOffCommand);
    // The value behind this name is in mixed case, ending in "On_Off", so refer to it through the
    // constant; a retyped lower-case string would not match.
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CHANGE_CAMERA_ON_OFF, RequestChangeCameraOnOffCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CAMERA_INFO, GetCameraInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CHANGE_CAMERA, RequestChangeCameraCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION, RequestChangeCameraRotationCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_END_CHAT, RequestEndChatCommand);
    MVC_REGISTER_COMMAND(C::VIEW_END_VIDEO_CHAT, EndVideoChatCommand);
    MVC_REGISTER_COMMAND(C::DEACTIVATE, DeactivateCommand);
    MVC_REGISTER_COMMAND(C::ACTIVE, ActiveCommand);
    // The time-out names have commands separate from those of ACTIVE and DEACTIVATE, so a change
    // to one of the plain commands does not by itself change its time-out counterpart.
    MVC_REGISTER_COMMAND(C::ACTIVE_TIMEOUT, ActiveTimeOutCommand);
    MVC_REGISTER_COMMAND(C::DEACTIVE_TIMEOUT, DeactiveTimeOutCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ADJUST_CAMERA_SIZE, AdjustCameraSizeCommand);
    MVC_REGISTER_COMMAND(C::VIEW_EXIT, ExitCommand);
    // Kept apart from VIEW_EXIT: closeProcess sends this name, whereas deactivateTimeOut sends
    // VIEW_EXIT.
    MVC_REGISTER_COMMAND(C::CLOSE_PROCESS, CloseProcessCommand);
}

void ApplicationFacade::invoke(ui::ViewNavigator* navigator) {
    // Stored before the notification goes out, so that a command calling navigator() during
    // start-up gets this pointer and not the initial null.
    navigator_ = navigator;
    // The pointer also travels in the body under the key "navigator". It is wrapped as
    // ui::ViewNavigator*, so a receiver has to unwrap it as that same type.
    sendNotification(AppConst::STARTUP,
                     {{QStringLiteral("navigator"), QVariant::fromValue(navigator)}});
}

// No state is kept here, so two calls in a row send ACTIVE twice; any guard against repeats has to
// sit with the receivers. The same holds for the other life-cycle calls.
void ApplicationFacade::activate() { sendNotification(AppConst::ACTIVE); }

void ApplicationFacade::activateTimeOut() { sendNotification(AppConst::ACTIVE_TIMEOUT); }

void ApplicationFacade::deactivate() { sendNotification(AppConst::DEACTIVATE); }

// Everything the time-out causes has run before the exit.
void ApplicationFacade::deactivateTimeOut() {
    sendNotification(AppConst::DEACTIVE_TIMEOUT);
    // deactivate and activateTimeOut send a single notification and ask for no exit themselves;
    // this is the one life-cycle call that adds it.
    sendNotification(AppConst::VIEW_EXIT);
}

void ApplicationFacade::closeProcess() { sendNotification(AppConst::CLOSE_PROCESS); }
