#include "room/view/RoomGroup.h"

#include "room/view/RoomWidgets.h"

#include <QPointer>

#include "mvc/Facade.h"

namespace room {

RoomGroup::RoomGroup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : QWidget(parent), core_(core), makeMediator_(std::move(makeMediator)) {}

void RoomGroup::initialize() {
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(this));
    }
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<RoomGroup>(this)] {
            if (self && !self->leftStage_) {
                emit self->createComplete();
            }
        },
        Qt::QueuedConnection);
}

void RoomGroup::leaveStage() {
    if (leftStage_) {
        return;
    }
    leftStage_ = true;
    hide();
    emit removeFromStage();
    deleteLater();
}

void RoomGroup::fillBackground(const QString& colour) {
    RoomWidgets::fill(this, colour);
}

}  // namespace room
