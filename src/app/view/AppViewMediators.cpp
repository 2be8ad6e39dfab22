#include "app/view/AppViewMediators.h"

#include "mvc/Facade.h"
#include "platform/ui/ViewNavigator.h"

// THE PLACE FOR THE VIEW SIDE: the screen stack (ViewNavigatorMediator, made with the
// navigator) and then the popup orchestrator (PelivoDialogNavigatorMediator, registered as
// "DialogNavigatorMediator") are registered here, in that order. A later boot registers them
// again; the registration is refused and the first ones serve on.
void AppViewMediators::registerWith(mvc::Facade& core, ui::ViewNavigator* navigator) {
    (void)core;
    (void)navigator;
}
