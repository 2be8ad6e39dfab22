/*
 * Ties a widget to a life object that makes and registers its mediator, and passes initialization
 * and leaving on to the whole widget tree.
 */
#include "room/view/RoomGroup.h"

#include "shared/view/WidgetLife.h"
#include "shared/view/Widgets.h"

namespace room {

RoomGroup::RoomGroup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : QWidget(parent),
      life_(new shared::WidgetLife(this, core,
                               [makeMediator = std::move(makeMediator)](QWidget* widget) {
                                   // An empty factory is allowed and yields no mediator.
                                   return makeMediator ? makeMediator(static_cast<RoomGroup*>(widget))
                                                       : nullptr;
                               })) {}

void RoomGroup::initialize() {
    shared::WidgetLife::initializeTree(this);
}

void RoomGroup::leaveStage() {
    if (leftStage_) {
        return;
    }
    // Set before the tree leaves, so a call made during the departure returns at once instead of
    // starting another.
    leftStage_ = true;
    hide();
    shared::WidgetLife::leaveTree(this);
    deleteLater();
}

void RoomGroup::setIncludedInLayout(bool included) {
    shared::Widgets::setIncludedInLayout(this, included);
}

void RoomGroup::fillBackground(const QString& colour) {
    shared::Widgets::fill(this, colour);
}

}  // namespace room
