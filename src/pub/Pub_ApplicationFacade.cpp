/*
 * Binds the publisher's notification names to the commands that serve them, so that views,
 * mediators and proxies can ask for work by name without knowing the class that does it. The
 * facade is looked up under NAME, and initializeFacade holds the whole table of bindings. Several
 * of the bound classes are aliases of room templates filled in with PubRole, so their steps are
 * shared and only the choices in PubRole are the publisher's own. Results travel back as further
 * notifications, which are received elsewhere and need no line here.
 */
#include "pub/Pub_ApplicationFacade.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/controller/Pub_AttachCameraToMainVideoCommand.h"
#include "pub/controller/Pub_AttachCameraToStreamCommand.h"
#include "pub/controller/Pub_AttachCameraToSubVideoCommand.h"
#include "pub/controller/Pub_AttachMicToStreamCommand.h"
#include "pub/controller/Pub_AttachStreamToMainVideoCommand.h"
#include "pub/controller/Pub_CheckAppVersionCommand.h"
#include "pub/controller/Pub_ConnectServerCommand.h"
#include "pub/controller/Pub_ConnectSoCommand.h"
#include "pub/controller/Pub_DelClientCommand.h"
#include "pub/controller/Pub_DisonnectCommand.h"
#include "pub/controller/Pub_ExitCommand.h"
#include "pub/controller/Pub_GetAudienceInfoCommand.h"
#include "pub/controller/Pub_GetAudienceProfileCommand.h"
#include "pub/controller/Pub_GetChatInfoCommand.h"
#include "pub/controller/Pub_GetConnectInfoCommand.h"
#include "pub/controller/Pub_GetPrepareInfoCommand.h"
#include "pub/controller/Pub_GetPublisherInfoCommand.h"
#include "pub/controller/Pub_GetWaitInfoCommand.h"
#include "pub/controller/Pub_RefreshAudienceVideoCommand.h"
#include "pub/controller/Pub_RequestAddClientCommand.h"
#include "pub/controller/Pub_RequestDelClientCommand.h"
#include "pub/controller/Pub_RequestEndChatCommand.h"
#include "pub/controller/Pub_RequestFunctionalActivityCommand.h"
#include "pub/controller/Pub_RequestNgWordCommand.h"
#include "pub/controller/Pub_RequestOfflineClientCommand.h"
#include "pub/controller/Pub_RequestOnlineClientCommand.h"
#include "pub/controller/Pub_RequestPlayKeyCommand.h"
#include "pub/controller/Pub_RequestPublishKeyCommand.h"
#include "pub/controller/Pub_RequestStartWaitCommand.h"
#include "pub/controller/Pub_SaveEndReasonCommand.h"
#include "pub/controller/Pub_SaveNgWordCommand.h"
#include "pub/controller/Pub_ShowConfirmExitCommand.h"
#include "pub/controller/Pub_ShowStoreCommand.h"
#include "pub/controller/Pub_StartPlayAudienceVideoCommand.h"
#include "pub/controller/Pub_StartPublishCommand.h"
#include "pub/controller/Pub_StartUpCommand.h"
#include "pub/controller/Pub_StartUpdateTimerCommand.h"
#include "pub/controller/Pub_StopStreamCommand.h"
#include "pub/controller/Pub_StopTimerProcessCommand.h"
#include "pub/controller/Pub_UpdateClientCommand.h"
#include "pub/controller/Pub_UpdateFunctionalActivityCommand.h"
#include "pub/controller/Pub_UpdateMyClientCommand.h"
#include "pub/controller/Pub_UpdateSystemParamCommand.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "pub/view/mediator/Pub_ViewNavigatorMediator.h"

// The body registers nothing: initializeFacade is virtual, and a call made while the base class is
// still being constructed would not reach the override below.
Pub_ApplicationFacade::Pub_ApplicationFacade() : RoomApplicationFacade(NAME) {}

Pub_ApplicationFacade* Pub_ApplicationFacade::getInstance() {
    // The key must stay the same constant the constructor hands to its base, or the lookup and the
    // instance would go by different names.
    return Facade::getInstance<Pub_ApplicationFacade>(NAME);
}

// One line per notification the publisher's controller serves.
void Pub_ApplicationFacade::initializeFacade() {
    using C = Pub_AppConst;
    MVC_REGISTER_COMMAND(C::START_UP, Pub_StartUpCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_MY_CLIENT, Pub_UpdateMyClientCommand);
    // PubRole sets ADDS_UNLISTED_CLIENTS, so an update for a member not yet in the list appends
    // that member instead of being dropped.
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_CLIENT, Pub_UpdateClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO, Pub_GetChatInfoCommand);
    // Two names share one command class, so only the notification itself can tell the command
    // which of the two requests it is serving.
    MVC_REGISTER_COMMAND(C::VIEW_GET_CHAT_INFO_ORIENTATION, Pub_GetChatInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_AUDIENCE_INFO, Pub_GetAudienceInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PUBLISHER_INFO, Pub_GetPublisherInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PREPARE_INFO, Pub_GetPrepareInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CHECK_APP_VERSION, Pub_CheckAppVersionCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_WAIT_INFO, Pub_GetWaitInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_WAIT_PARAM, Pub_UpdateSystemParamCommand);
    // PubRole::connectInfoRequest yields no request without an own record, so the performer's
    // record has to be in the client list before this is sent.
    MVC_REGISTER_COMMAND(C::VIEW_GET_CONNECT_INFO, Pub_GetConnectInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_AUDIENCE_PROFILE, Pub_GetAudienceProfileCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SHOW_STORE, Pub_ShowStoreCommand);
    MVC_REGISTER_COMMAND(C::VIEW_EXIT, Pub_ExitCommand);
    // This class is an alias of room::ConnectServerCommand, as several others here are. A change
    // to the template reaches every role built on it; what should differ for the publisher alone
    // belongs in PubRole.
    MVC_REGISTER_COMMAND(C::VIEW_CONNECT_SERVER, Pub_ConnectServerCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CONNECT_SO, Pub_ConnectSoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ONLINE_CLIENT, Pub_RequestOnlineClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_FUNCTIONAL_ACTIVITY, Pub_RequestFunctionalActivityCommand);
    MVC_REGISTER_COMMAND(C::VIEW_UPDATE_FUNCTIONAL_ACTIVITY, Pub_UpdateFunctionalActivityCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_NG_WORD, Pub_RequestNgWordCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_NG_WORD, Pub_SaveNgWordCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ADD_CLIENT, Pub_RequestAddClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_START_UPDATE_TIMER, Pub_StartUpdateTimerCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_START_WAIT, Pub_RequestStartWaitCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SHOW_CONFIRM_EXIT, Pub_ShowConfirmExitCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SAVE_END_REASON, Pub_SaveEndReasonCommand);
    MVC_REGISTER_COMMAND(C::VIEW_STOP_TIMER_PROCESS, Pub_StopTimerProcessCommand);
    // The request can be turned down: while the performer is still preparing,
    // PubRole::endChatRefusal supplies a refusal, so a sender has to be ready for that outcome
    // too.
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_END_CHAT, Pub_RequestEndChatCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_DEL_CLIENT, Pub_RequestDelClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_DEL_CLIENT, Pub_DelClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_OFFLINE_CLIENT, Pub_RequestOfflineClientCommand);
    MVC_REGISTER_COMMAND(C::VIEW_DISCONNECT, Pub_DisonnectCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO, Pub_AttachCameraToMainVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO, Pub_AttachCameraToSubVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_PUBLISH_KEY, Pub_RequestPublishKeyCommand);
    MVC_REGISTER_COMMAND(C::VIEW_START_PUBLISH, Pub_StartPublishCommand);
    // With no camera at hand the published stream keeps what it has, because PubRole sets
    // DETACHES_MISSING_CAMERA to false. Sending this is therefore no way to take the camera off.
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_CAMERA_TO_STREAM, Pub_AttachCameraToStreamCommand);
    // Sending this does not by itself put the microphone on air: PubRole::sendsMic lets it out
    // only in a two-shot.
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_MIC_TO_STREAM, Pub_AttachMicToStreamCommand);
    MVC_REGISTER_COMMAND(C::VIEW_STOP_STREAM, Pub_StopStreamCommand);
    // The mosaic is started after this step, through PubRole::afterStreamOnMainVideo, so the wait
    // info and the stored level should be known by then.
    MVC_REGISTER_COMMAND(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO, Pub_AttachStreamToMainVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_PLAY_KEY, Pub_RequestPlayKeyCommand);
    MVC_REGISTER_COMMAND(C::VIEW_START_PLAY_AUDIENCE_VIDEO, Pub_StartPlayAudienceVideoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REFRESH_AUDIENCE_VIDEO, Pub_RefreshAudienceVideoCommand);
}
