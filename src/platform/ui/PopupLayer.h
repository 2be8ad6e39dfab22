#pragma once

#include <QPoint>

#include "platform/ui/ModalLayer.h"

class QWidget;

namespace ui {

// The popup layer: popups lie above every view of their owner's window, in the window's
// coordinates, each over the view that owns it. A modal popup gets a ModalLayer beneath it.
//
//   PopupLayer::addPopup(popup, navigator->activeView(), true, {Qt::black, 0.4});
//   PopupLayer::centrePopup(popup, owner);        // or PopupLayer::place(popup, owner, {0, 80})
//   ...
//   PopupLayer::removePopup(popup);               // the caller deletes the popup
//
// When the window is resized or turned, every modal layer grows with it, and a modal popup is
// kept inside the window (narrowed to it and moved back in), so its buttons stay reachable.
class PopupLayer {
public:
    static void addPopup(QWidget* popup, QWidget* owner, bool modal, const ModalStyle& style = {});
    static void removePopup(QWidget* popup);
    static bool isPopup(const QWidget* popup);
    // The modal layer beneath popup; none for a popup that is not modal or not on the layer.
    static ModalLayer* modalLayerOf(const QWidget* popup);
    static QWidget* ownerOf(const QWidget* popup);

    // Moves popup so that its top left is at position (pixels) of owner's coordinates.
    static void place(QWidget* popup, QWidget* owner, const QPoint& position);
    // Centres popup over owner.
    static void centrePopup(QWidget* popup, QWidget* owner);
    // Position of popup in owner's coordinates.
    static QPoint positionIn(const QWidget* popup, const QWidget* owner);
};

}  // namespace ui
