#include "room/view/RoomScreenView.h"

#include "mvc/Facade.h"
#include "room/view/RoomWidgetLife.h"

namespace room {

RoomScreenView::RoomScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : View(parent), core_(core), makeMediator_(std::move(makeMediator)) {
    // The widgets' mediators go with the screen, before a new run's screen comes in.
    connect(this, &View::removeFromNavigator, this,
            [this] { RoomWidgetLife::leaveTree(this); });
}

void RoomScreenView::initialize() {
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(this));
    }
    // The widgets the layout placed register after the screen's own mediator.
    RoomWidgetLife::initializeTree(this);
}

}  // namespace room
