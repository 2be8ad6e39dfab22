#include "aud/Aud_ApplicationFacade.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/controller/Aud_GetChatInfoCommand.h"
#include "aud/controller/Aud_CheckAppVersionCommand.h"
#include "aud/controller/Aud_ExitCommand.h"
#include "aud/controller/Aud_ExitToTopCommand.h"
#include "aud/controller/Aud_GetAppInfoCommand.h"
#include "aud/controller/Aud_GetConnectInfoCommand.h"
#include "aud/controller/Aud_GetPresentInfoCommand.h"
#include "aud/controller/Aud_GetPublicCommentCommand.h"
#include "aud/controller/Aud_GetPublisherProfileCommand.h"
#include "aud/controller/Aud_RequestPointInfoCommand.h"
#include "aud/controller/Aud_RequestSendPresentCommand.h"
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
    MVC_REGISTER_COMMAND(C::MODEL_GET_PUBLIC_COMMENT, Aud_GetPublicCommentCommand);
    MVC_REGISTER_COMMAND(C::VIEW_REQUEST_POINT_INFO, Aud_RequestPointInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_GET_PRESENT_INFO, Aud_GetPresentInfoCommand);
    MVC_REGISTER_COMMAND(C::VIEW_CLICK_PRESENT_POINT, Aud_RequestSendPresentCommand);
}
