/*
 * Binds a mediator to its widget's life: the widget's creation calls groupCreated(), its removal
 * runs a one-time teardown that ends in removeSelf().
 */
#include "room/view/mediator/RoomGroupMediator.h"

#include <QWidget>

#include "room/view/RoomGroup.h"
#include "shared/view/WidgetLife.h"

namespace room {

RoomGroupMediator::RoomGroupMediator(QString name, QWidget* widget)
    : Mediator(std::move(name), widget), life_(shared::WidgetLife::of(widget)) {
    if (life_) {
        connect(life_, &shared::WidgetLife::createComplete, this, [this] { groupCreated(); });
        connect(life_, &shared::WidgetLife::removeFromNavigator, this,
                &RoomGroupMediator::onGroupRemoved);
    }
}

RoomGroup* RoomGroupMediator::group() const {
    // Null also when the widget is no RoomGroup; widget() still finds it then.
    return qobject_cast<RoomGroup*>(getViewComponent());
}

QWidget* RoomGroupMediator::widget() const {
    return qobject_cast<QWidget*>(getViewComponent());
}

void RoomGroupMediator::onGroupRemoved() {
    if (removed_) {
        return;
    }
    // Set first, so a repeated removal signal during groupRemoved() does nothing.
    removed_ = true;
    if (life_) {
        life_->disconnect(this);
    }
    // Cut before the hook, so no tap reaches a mediator being taken down.
    if (QWidget* view = widget()) {
        view->disconnect(this);
    }
    groupRemoved();
    removeSelf();
}

}  // namespace room
