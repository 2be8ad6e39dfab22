#include "support/PopupClicker.h"

#include <QTest>

#include "room/view/popup/RoomPopup.h"

room::RoomPopup* PopupClicker::find(const QString& kind) const {
    for (room::RoomPopup* popup : window_->findChildren<room::RoomPopup*>()) {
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
    QWidget* target = popup ? popup->findChild<QWidget*>(control) : nullptr;
    if (!target || !target->isVisible()) {
        return false;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return true;
}
