/*
 * Stacks groups in a vertical layout and tracks them through guarded pointers, because a group
 * that leaves deletes itself later.
 */
#include "room/view/RoomArea.h"

#include <QVBoxLayout>

#include "room/view/RoomGroup.h"

namespace room {

RoomArea::RoomArea(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void RoomArea::add(RoomGroup* group) {
    layout_->addWidget(group);
    groups_.append(group);
    group->initialize();
}

void RoomArea::empty() {
    // The list is cleared before any group leaves, so code run by a departure finds the area
    // empty, and a group it adds is not swept out too.
    const QList<QPointer<RoomGroup>> leaving = std::exchange(groups_, {});
    for (const QPointer<RoomGroup>& group : leaving) {
        if (group) {
            group->leaveStage();
        }
    }
}

QList<RoomGroup*> RoomArea::groups() const {
    QList<RoomGroup*> onStage;
    for (const QPointer<RoomGroup>& group : groups_) {
        if (group && !group->hasLeftStage()) {
            onStage.append(group);
        }
    }
    return onStage;
}

}  // namespace room
