/*
 * Waits for the one notification named at construction and then replaces the navigator's whole
 * stack with a freshly made end view. The view comes from a factory, so it is built only when the
 * room really ends.
 */
#include "room/view/mediator/RoomViewNavigatorMediator.h"

#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace room {

RoomViewNavigatorMediator::RoomViewNavigatorMediator(QString name, ui::ViewNavigator* navigator,
                                                     QString showEndView,
                                                     EndViewFactory makeEndView)
    : Mediator(std::move(name), navigator),
      navigator_(navigator),
      showEndView_(std::move(showEndView)),
      makeEndView_(std::move(makeEndView)) {}

QStringList RoomViewNavigatorMediator::listNotificationInterests() const { return {showEndView_}; }

void RoomViewNavigatorMediator::handleNotification(const mvc::Notification& notification) {
    // navigator_ is a QPointer and becomes null if the navigator is destroyed first.
    if (notification.getName() != showEndView_ || !navigator_) {
        return;
    }
    // Popping has to come first, or the new end view would be popped along with the rest.
    navigator_->popAll();
    navigator_->pushView(makeEndView_());
}

}  // namespace room
