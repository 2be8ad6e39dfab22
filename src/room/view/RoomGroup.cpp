#include "room/view/RoomGroup.h"

#include "room/view/RoomWidgetLife.h"
#include "room/view/RoomWidgets.h"

namespace room {

RoomGroup::RoomGroup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : QWidget(parent),
      life_(new RoomWidgetLife(this, core,
                               [makeMediator = std::move(makeMediator)](QWidget* widget) {
                                   return makeMediator ? makeMediator(static_cast<RoomGroup*>(widget))
                                                       : nullptr;
                               })) {}

void RoomGroup::initialize() {
    RoomWidgetLife::initializeTree(this);
}

void RoomGroup::leaveStage() {
    if (leftStage_) {
        return;
    }
    leftStage_ = true;
    hide();
    RoomWidgetLife::leaveTree(this);
    deleteLater();
}

void RoomGroup::setIncludedInLayout(bool included) {
    RoomWidgets::setIncludedInLayout(this, included);
}

void RoomGroup::fillBackground(const QString& colour) {
    RoomWidgets::fill(this, colour);
}

}  // namespace room
