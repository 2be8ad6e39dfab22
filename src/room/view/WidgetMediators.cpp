/*
 * Starts the lives of the widgets in a popup and ends them when the popup is removed.
 */
#include "room/view/WidgetMediators.h"

#include "room/view/popup/RoomPopup.h"

namespace room {

void WidgetMediators::liveWith(RoomPopup* popup) {
    QObject::connect(popup, &RoomPopup::removeFromNavigator, popup,
                     [popup] { shared::WidgetLife::leaveTree(popup); });
    shared::WidgetLife::initializeTree(popup);
}

}  // namespace room
