/*
 * Drives a window's widgets by polling its object tree. waitFor() and widget() keep events running
 * until a match turns up or time runs out, and the clicking methods build on them. Searches cover
 * the descendants of the stored window, not that widget itself.
 */
#include "support/PopupClicker.h"

#include <QTest>

#include "room/view/popup/RoomPopup.h"
#include "support/ScreenShot.h"

room::RoomPopup* PopupClicker::find(const QString& kind) const {
    for (room::RoomPopup* popup : window_->findChildren<room::RoomPopup*>()) {
        // A popup still being set up or already leaving is passed over, so it cannot hide a ready
        // one of the same kind.
        if (popup->kind() == kind && popup->isCreated() && !popup->hasLeftStage() && popup->isVisible()) {
            return popup;
        }
    }
    return nullptr;
}

room::RoomPopup* PopupClicker::waitFor(const QString& kind, int timeoutMs) const {
    if (!QTest::qWaitFor([&] { return find(kind) != nullptr; }, timeoutMs)) {
        return nullptr;
    }
    return find(kind);
}

bool PopupClicker::click(const QString& kind, const QString& control, int timeoutMs) const {
    room::RoomPopup* popup = waitFor(kind, timeoutMs);
    // Only the popup is waited for; a control absent or hidden at this moment fails at once.
    QWidget* target = popup ? popup->findChild<QWidget*>(control) : nullptr;
    if (!target || !target->isVisible()) {
        return false;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return true;
}

QWidget* PopupClicker::widget(const QString& name, int timeoutMs) const {
    QWidget* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* w : window_->findChildren<QWidget*>(name)) {
                // Several widgets may share a name; the first usable one is taken.
                if (w->isVisible() && w->isEnabled()) {
                    found = w;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

// The press goes where the window would send it: to the innermost widget of the control under
// its centre (a group's picture, say), not to the control around it.
bool PopupClicker::tap(const QString& name, int timeoutMs) const {
    QWidget* target = widget(name, timeoutMs);
    if (!target) return false;
    const QPoint centre = target->rect().center();
    QWidget* hit = target->childAt(centre);
    if (!hit) hit = target;
    // The click position must be in the hit widget's own coordinates.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(target, centre));
    return true;
}

void PopupClicker::shoot(const QString& name) const {
    ScreenShot::save(window_->window(), name);
}
