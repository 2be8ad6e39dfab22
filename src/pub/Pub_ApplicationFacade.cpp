#include "pub/Pub_ApplicationFacade.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/controller/Pub_GetAudienceInfoCommand.h"
#include "pub/controller/Pub_GetChatInfoCommand.h"
#include "pub/controller/Pub_GetPublicCommentCommand.h"
#include "pub/controller/Pub_GetPublisherInfoCommand.h"
#include "pub/controller/Pub_RequestOnlineCommentCommand.h"
#include "pub/controller/Pub_RequestWaitingOnlineCommentCommand.h"
#include "pub/controller/Pub_ShowChatStartCommand.h"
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
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_ONLINE_COMMENT, Pub_RequestOnlineCommentCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_WAITING_ONLINE_COMMENT,
                         Pub_RequestWaitingOnlineCommentCommand);
    MVC_REGISTER_COMMAND(C::VIEW_SHOW_CHAT_START, Pub_ShowChatStartCommand);
    MVC_REGISTER_COMMAND(C::MODEL_GET_PUBLIC_COMMENT, Pub_GetPublicCommentCommand);
}
