/*
 * Hands the navigator carried in the notification to the mediators before asking for the first
 * screen, so that they are registered when the request goes out.
 */
#include "app/controller/StartUpViewCommand.h"

#include "app/constant/AppConst.h"
#include "app/view/AppViewMediators.h"
#include "platform/ui/ViewNavigator.h"

void StartUpViewCommand::execute(const mvc::Notification& notification) {
    auto* navigator =
        notification.value(QStringLiteral("navigator")).value<ui::ViewNavigator*>();
    AppViewMediators::registerWith(*facade(), navigator);
    sendNotification(AppConst::VIEW_SHOW_REGISTER_USER_VIEW);
}
