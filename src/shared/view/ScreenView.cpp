#include "shared/view/ScreenView.h"

#include "mvc/Facade.h"
#include "shared/view/WidgetLife.h"

namespace shared {

ScreenView::ScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : View(parent), core_(core), makeMediator_(std::move(makeMediator)) {
    // The widgets' mediators go with the screen, before a new run's screen comes in.
    connect(this, &View::removeFromNavigator, this, &ScreenView::leaveHeld);
}

void ScreenView::initialize() {
    for (const Held& widget : held_) widget.initialize();
    WidgetLife::initializeTree(this);
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(this));
    }
}

void ScreenView::leaveHeld() {
    for (const Held& widget : held_) widget.leaveStage();
    WidgetLife::leaveTree(this);
}

}  // namespace shared
