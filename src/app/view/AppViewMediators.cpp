#include "app/view/AppViewMediators.h"

#include "app/view/mediator/PelivoDialogNavigatorMediator.h"
#include "app/view/mediator/ViewNavigatorMediator.h"
#include "mvc/Facade.h"
#include "platform/ui/ViewNavigator.h"

// The screen stack first, then the popup orchestrator. A later boot registers them again;
// the registration is refused and the first ones serve on.
void AppViewMediators::registerWith(mvc::Facade& core, ui::ViewNavigator* navigator) {
    core.registerMediator(std::make_shared<ViewNavigatorMediator>(navigator));
    core.registerMediator(std::make_shared<PelivoDialogNavigatorMediator>());
}
