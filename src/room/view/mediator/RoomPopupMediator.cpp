/*
 * Turns the popup's signals into virtual hooks that a subclass overrides. Creation and the popup's
 * own events are passed straight on, while leaving the navigator and destruction meet in one
 * removal path, guarded by removed_ so that it runs once.
 */
#include "room/view/mediator/RoomPopupMediator.h"

#include "room/view/popup/RoomPopup.h"

namespace room {

RoomPopupMediator::RoomPopupMediator(QString name, RoomPopup* popup)
    : Mediator(std::move(name), popup) {
    connect(popup, &RoomPopup::createComplete, this, [this] { popupCreated(); });
    connect(popup, &RoomPopup::popupEvent, this, [this](const QString& name) {
        if (!removed_) popupEvent(name);
    });
    connect(popup, &RoomPopup::removeFromNavigator, this, &RoomPopupMediator::onPopupRemoved);
    connect(popup, &QObject::destroyed, this, &RoomPopupMediator::onPopupRemoved);
}

RoomPopup* RoomPopupMediator::popup() const {
    return qobject_cast<RoomPopup*>(getViewComponent());
}

void RoomPopupMediator::onPopupRemoved() {
    if (removed_) return;
    // Set before the hook runs, so a second removal signal, or a popup event raised meanwhile, is
    // ignored.
    removed_ = true;
    popupRemoved();
    if (RoomPopup* p = popup()) p->disconnect(this);
    removeSelf();
}

}  // namespace room
