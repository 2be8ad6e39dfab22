#include "room/view/RoomScreenView.h"

#include "mvc/Facade.h"

namespace room {

RoomScreenView::RoomScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : View(parent), core_(core), makeMediator_(std::move(makeMediator)) {}

void RoomScreenView::initialize() {
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(this));
    }
}

}  // namespace room
