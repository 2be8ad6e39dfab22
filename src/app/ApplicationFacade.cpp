#include "app/ApplicationFacade.h"

#include "app/constant/AppConst.h"
#include "platform/ui/ViewNavigator.h"

ApplicationFacade::ApplicationFacade() : Facade(NAME) {}

ApplicationFacade* ApplicationFacade::getInstance() {
    return Facade::getInstance<ApplicationFacade>(NAME);
}

void ApplicationFacade::initializeFacade() {}

void ApplicationFacade::invoke(ui::ViewNavigator* navigator) {
    navigator_ = navigator;
    sendNotification(AppConst::STARTUP,
                     {{QStringLiteral("navigator"), QVariant::fromValue(navigator)}});
}

void ApplicationFacade::activate() { sendNotification(AppConst::ACTIVE); }

void ApplicationFacade::activateTimeOut() { sendNotification(AppConst::ACTIVE_TIMEOUT); }

void ApplicationFacade::deactivate() { sendNotification(AppConst::DEACTIVATE); }

void ApplicationFacade::deactivateTimeOut() {
    sendNotification(AppConst::DEACTIVE_TIMEOUT);
    sendNotification(AppConst::VIEW_EXIT);
}

void ApplicationFacade::closeProcess() { sendNotification(AppConst::CLOSE_PROCESS); }
