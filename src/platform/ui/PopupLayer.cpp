/*
 * Shows popups as direct children of their owner's window, optionally above a ModalLayer that
 * blocks what lies beneath. The functions keep no table: owner and layer are stored as dynamic
 * properties on the popup, which the queries read back. addPopup must come before place or
 * centrePopup, because positions are worked out against the popup's parent. A watcher on each host
 * refits layers and modal popups after a resize.
 */
#include "platform/ui/PopupLayer.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

const char* const kOwner = "ui_popup_owner";
const char* const kModal = "ui_popup_modal_layer";
const char* const kWatched = "ui_popup_host_watched";

QWidget* hostOf(QWidget* owner) { return owner ? owner->window() : nullptr; }

// Keeps the host's modal popups and their layers fitted to it when it changes size.
class HostWatcher : public QObject {
public:
    explicit HostWatcher(QWidget* host) : QObject(host) { host->installEventFilter(this); }

    // The property marks a host that already has a watcher, so repeated popups install just one.
    // The watcher is a child of the host and goes with it.
    static void watch(QWidget* host) {
        if (!host->property(kWatched).toBool()) {
            host->setProperty(kWatched, true);
            new HostWatcher(host);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the host and its views have taken the new size, so popups that follow the
        // screen have placed themselves first.
        if (event->type() == QEvent::Resize) {
            QTimer::singleShot(0, this, [host = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                if (host) refit(host);
            });
        }
        // The filter only observes; returning false lets the host handle the event.
        return false;
    }

private:
    static void refit(QWidget* host) {
        const QRect bounds = host->rect();
        for (QWidget* child : host->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (auto* layer = qobject_cast<ModalLayer*>(child)) {
                layer->setGeometry(bounds);
            } else if (PopupLayer::modalLayerOf(child)) {
                // Popups without a modal layer are left where they are.
                keepInside(child, bounds);
            }
        }
    }

    static void keepInside(QWidget* popup, const QRect& bounds) {
        QRect g = popup->geometry();
        // Shrinking comes first: a popup larger than the bounds would give clamp an upper limit
        // below its lower one, which is undefined.
        g.setWidth(std::min(g.width(), bounds.width()));
        g.setHeight(std::min(g.height(), bounds.height()));
        // QRect::right() is left + width - 1, hence the + 1. In bounds 800 wide, a popup 300 wide
        // at 700 moves to 799 - 300 + 1 = 500.
        g.moveLeft(std::clamp(g.left(), bounds.left(), bounds.right() - g.width() + 1));
        g.moveTop(std::clamp(g.top(), bounds.top(), bounds.bottom() - g.height() + 1));
        popup->setGeometry(g);
    }
};

}  // namespace

void PopupLayer::addPopup(QWidget* popup, QWidget* owner, bool modal, const ModalStyle& style) {
    QWidget* host = hostOf(owner);
    if (!popup || !host) {
        return;
    }
    HostWatcher::watch(host);
    if (modal) {
        auto* layer = new ModalLayer(style, host);
        layer->show();
        // The layer is raised before the popup is, so it covers everything older and the popup
        // ends up above it.
        layer->raise();
        // Kept as a QPointer, so the property reads as null once the layer is deleted. Readers
        // must ask for this same QPointer<QWidget> type.
        popup->setProperty(kModal, QVariant::fromValue(QPointer<QWidget>(layer)));
    }
    popup->setParent(host);
    popup->setProperty(kOwner, QVariant::fromValue(QPointer<QWidget>(owner)));
    // setParent hides a widget, so show has to follow it.
    popup->show();
    popup->raise();
}

// Hides the popup without deleting it; it stays a child of the host and can be added again.
// Clearing the owner property is what makes isPopup false.
void PopupLayer::removePopup(QWidget* popup) {
    if (!popup) {
        return;
    }
    if (ModalLayer* layer = modalLayerOf(popup)) {
        layer->hide();
        layer->deleteLater();
    }
    popup->setProperty(kModal, QVariant());
    popup->setProperty(kOwner, QVariant());
    popup->hide();
}

bool PopupLayer::isPopup(const QWidget* popup) {
    // Stays true after the owner is destroyed, when ownerOf already returns null.
    return popup && popup->property(kOwner).isValid();
}

ModalLayer* PopupLayer::modalLayerOf(const QWidget* popup) {
    if (!popup) return nullptr;
    return qobject_cast<ModalLayer*>(popup->property(kModal).value<QPointer<QWidget>>().data());
}

QWidget* PopupLayer::ownerOf(const QWidget* popup) {
    return popup ? popup->property(kOwner).value<QPointer<QWidget>>().data() : nullptr;
}

void PopupLayer::place(QWidget* popup, QWidget* owner, const QPoint& position) {
    QWidget* host = popup ? popup->parentWidget() : nullptr;
    if (!host || !owner) {
        return;
    }
    // mapTo requires the host to be an ancestor of the owner.
    popup->move(owner == host ? position : owner->mapTo(host, position));
}

// Uses the popup's current size, so size it first. A popup 140 wide over an owner 100 wide starts
// at -20, overhanging equally on both sides.
void PopupLayer::centrePopup(QWidget* popup, QWidget* owner) {
    if (!popup || !owner) {
        return;
    }
    place(popup, owner,
          {(owner->width() - popup->width()) / 2, (owner->height() - popup->height()) / 2});
}

// The inverse of place. Without a parent or an owner it returns the popup's plain position, and a
// null popup gives (0, 0).
QPoint PopupLayer::positionIn(const QWidget* popup, const QWidget* owner) {
    QWidget* host = popup ? popup->parentWidget() : nullptr;
    if (!host || !owner) return popup ? popup->pos() : QPoint();
    return owner == host ? popup->pos() : owner->mapFrom(host, popup->pos());
}

}  // namespace ui
