/*
 * Binds the audience's notification names to the command classes that serve them, on top of the
 * shared room facade. The facade is reached by name through getInstance, and initializeFacade
 * holds the whole table of bindings made here. A sender needs only the notification name, so
 * replacing a command means changing its line in the table and its include, not the senders.
 */
#include "aud/Aud_ApplicationFacade.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/controller/Aud_AttachCameraToStreamCommand.h"
#include "aud/controller/Aud_AttachCameraToSubVideoCommand.h"
#include "aud/controller/Aud_AttachMicToStreamCommand.h"
#include "aud/controller/Aud_AttachStreamToMainVideoCommand.h"
#include "aud/controller/Aud_CheckAppVersionCommand.h"
#include "aud/controller/Aud_ConnectServerCommand.h"
#include "aud/controller/Aud_ConnectSoCommand.h"
#include "aud/controller/Aud_DelClientCommand.h"
#include "aud/controller/Aud_DisonnectCommand.h"
#include "aud/controller/Aud_ExitCommand.h"
#include "aud/controller/Aud_ExitToTopCommand.h"
#include "aud/controller/Aud_GetAppInfoCommand.h"
#include "aud/controller/Aud_GetChatInfoCommand.h"
#include "aud/controller/Aud_GetConnectInfoCommand.h"
#include "aud/controller/Aud_GetPublisherProfileCommand.h"
#include "aud/controller/Aud_RefreshPublisherVideoCommand.h"
#include "aud/controller/Aud_RequestAddClientCommand.h"
#include "aud/controller/Aud_RequestDelClientCommand.h"
#include "aud/controller/Aud_RequestEndChatCommand.h"
#include "aud/controller/Aud_RequestFunctionalActivityCommand.h"
#include "aud/controller/Aud_RequestNgWordCommand.h"
#include "aud/controller/Aud_RequestOfflineClientCommand.h"
#include "aud/controller/Aud_RequestOnlineClientCommand.h"
#include "aud/controller/Aud_RequestPlayKeyCommand.h"
#include "aud/controller/Aud_RequestPublishKeyCommand.h"
#include "aud/controller/Aud_RequestStartChatCommand.h"
#include "aud/controller/Aud_RequestVoicePlayKeyCommand.h"
#include "aud/controller/Aud_SaveEndReasonCommand.h"
#include "aud/controller/Aud_SaveNgWordCommand.h"
#include "aud/controller/Aud_ShowStoreCommand.h"
#include "aud/controller/Aud_StartPlayPublisherVideoCommand.h"
#include "aud/controller/Aud_StartPublishCommand.h"
#include "aud/controller/Aud_StartUpCommand.h"
#include "aud/controller/Aud_StartUpdateTimerCommand.h"
#include "aud/controller/Aud_StopPlayVoiceCommand.h"
#include "aud/controller/Aud_StopStreamCommand.h"
#include "aud/controller/Aud_StopTimerProcessCommand.h"
#include "aud/controller/Aud_UpdateClientCommand.h"
#include "aud/controller/Aud_UpdateFunctionalActivityCommand.h"
#include "aud/controller/Aud_UpdateMyClientCommand.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/mediator/Aud_DialogNavigatorMediator.h"
#include "aud/view/mediator/Aud_ViewNavigatorMediator.h"

// The base class gets the same NAME that getInstance looks up, so both refer to one core. With a
// different name here, the facade would run under one name and be sought under another.
Aud_ApplicationFacade::Aud_ApplicationFacade() : RoomApplicationFacade(NAME) {}

// Callers should come through here instead of constructing a facade, so that they share the
// instance kept under NAME.
Aud_ApplicationFacade* Aud_ApplicationFacade::getInstance() {
    return Facade::getInstance<Aud_ApplicationFacade>(NAME);
}

// One line per notification the audience's controller serves.
void Aud_ApplicationFacade::initializeFacade() {
    using C = Aud_AppConst;
    // Start-up is bound in the same table as the rest, so it too is set off by sending a
    // notification rather than by a direct call.
    MVC_REGISTER_COMMAND(C::START_UP, Aud_StartUpCommand);
    // The viewer's own record and the other clients' records have separate notifications and
    // commands, so a change to one path does not carry over to the other.
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_MY_CLIENT, Aud_UpdateMyClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_CLIENT, Aud_UpdateClientCommand);
    // Three notifications share one command class, so a change to that class affects all three. If
    // their answers are to differ, the command has to go by the name of the notification it
    // receives.
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO, Aud_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO_CAMERA_SETTING, Aud_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO_ORIENTATION, Aud_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_APP_INFO, Aud_GetAppInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHECK_APP_VERSION, Aud_CheckAppVersionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CONNECT_INFO, Aud_GetConnectInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PUBLISHER_PROFILE, Aud_GetPublisherProfileCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SHOW_STORE, Aud_ShowStoreCommand);
    // Two ways out with a command each; neither name stands in for the other, so a sender must
    // choose.
    MVC_REGISTER_COMMAND(C::VIEW_EXIT, Aud_ExitCommand);
    MVC_REGISTER_COMMAND(C::VIEW_EXIT_TO_TOP, Aud_ExitToTopCommand);
    // The server and the So connection are bound separately: sending the first name does not by
    // itself run the second command.
    MVC_REGISTER_COMMAND(C::VIEW_CONNECT_SERVER, Aud_ConnectServerCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CONNECT_SO, Aud_ConnectSoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ONLINE_CLIENT, Aud_RequestOnlineClientCommand);
    // Functional activity and, below it, the NG words each have two bindings, one to request and
    // one to update or save. The two steps are separate notifications, so either can be sent
    // without the other.
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_FUNCTIONAL_ACTIVITY, Aud_RequestFunctionalActivityCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_FUNCTIONAL_ACTIVITY, Aud_UpdateFunctionalActivityCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_NG_WORD, Aud_RequestNgWordCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_NG_WORD, Aud_SaveNgWordCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ADD_CLIENT, Aud_RequestAddClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_START_UPDATE_TIMER, Aud_StartUpdateTimerCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_START_CHAT, Aud_RequestStartChatCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_END_REASON, Aud_SaveEndReasonCommand);
    MVC_REGISTER_COMMAND(C::VIEW_STOP_TIMER_PROCESS, Aud_StopTimerProcessCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_END_CHAT, Aud_RequestEndChatCommand);
    // The next two names differ by one word but run different commands: VIEW_REQUEST_DEL_CLIENT is
    // the request, VIEW_DEL_CLIENT the deletion itself. Swapping them would still compile.
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_DEL_CLIENT, Aud_RequestDelClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_DEL_CLIENT, Aud_DelClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_OFFLINE_CLIENT, Aud_RequestOfflineClientCommand);
    // The class is spelled Aud_DisonnectCommand, as is its header, while the notification has the
    // usual spelling. A search for the usual spelling finds the name but not the class.
    MVC_REGISTER_COMMAND(C::VIEW_DISCONNECT, Aud_DisonnectCommand);
    // The camera has two targets with a binding each, the sub video here and the published stream
    // further down, so attaching it to one does not run the command for the other.
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO, Aud_AttachCameraToSubVideoCommand);
    // The key request and the start of publishing are two notifications, not one command, and the
    // same split is used for playing the performer's video below.
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_PUBLISH_KEY, Aud_RequestPublishKeyCommand);
    MVC_REGISTER_COMMAND(C::VIEW_START_PUBLISH, Aud_StartPublishCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_CAMERA_TO_STREAM, Aud_AttachCameraToStreamCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_MIC_TO_STREAM, Aud_AttachMicToStreamCommand);
    MVC_REGISTER_COMMAND(C::VIEW_STOP_STREAM, Aud_StopStreamCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO, Aud_AttachStreamToMainVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_PLAY_KEY, Aud_RequestPlayKeyCommand);
    MVC_REGISTER_COMMAND(C::VIEW_START_PLAY_PUBLISHER_VIDEO, Aud_StartPlayPublisherVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REFRESH_PUBLISHER_VIDEO, Aud_RefreshPublisherVideoCommand);
    // The last two names carry the MODEL prefix, unlike the VIEW names above, but are bound in the
    // same way. The voice has its own key request, apart from the one for the performer's video.
    MVC_REGISTER_COMMAND(C::MODEL_REQUEST_VOICE_PLAY_KEY, Aud_RequestVoicePlayKeyCommand);
    MVC_REGISTER_COMMAND(C::MODEL_STOP_PLAY_VOICE, Aud_StopPlayVoiceCommand);
}
