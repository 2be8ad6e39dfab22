#include "room/view/popup/RoomPopup.h"

#include <QEvent>

#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace room {

RoomPopup::RoomPopup(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : RoomGroup(core, std::move(makeMediator), parent) {
    connect(this, &RoomGroup::removeFromStage, this, [this] {
        if (followed_) followed_->removeEventFilter(this);
        followed_ = nullptr;
    });
}

RoomPopup::~RoomPopup() {
    if (followed_) followed_->removeEventFilter(this);
}

void RoomPopup::setNavigator(ui::ViewNavigator* navigator) {
    if (followed_) followed_->removeEventFilter(this);
    navigator_ = navigator;
    followed_ = navigator ? navigator->activeView() : nullptr;
    if (followed_) followed_->installEventFilter(this);
}

QSize RoomPopup::activeViewSize() const {
    return followed_ ? followed_->size() : QSize();
}

bool RoomPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == followed_ && event->type() == QEvent::Resize && !hasLeftStage()) {
        activeViewResized();
    }
    return RoomGroup::eventFilter(watched, event);
}

void RoomPopup::showEvent(QShowEvent* event) {
    RoomGroup::showEvent(event);
    emit showView();
}

}  // namespace room
