#include "room/view/WidgetMediators.h"

#include "room/view/popup/RoomPopup.h"

namespace room {

void WidgetMediators::liveWith(RoomPopup* popup) {
    QObject::connect(popup, &RoomPopup::removeFromNavigator, popup,
                     [popup] { RoomWidgetLife::leaveTree(popup); });
    RoomWidgetLife::initializeTree(popup);
}

}  // namespace room
