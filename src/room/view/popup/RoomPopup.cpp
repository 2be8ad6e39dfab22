/*
 * Takes a popup from its arrival on the stage to its removal. popupAdded() initializes it at once
 * and defers complete(), while leaveStage() ends it; the flags created_ and left_ make each of
 * these two ends of its life run once.
 */
#include "room/view/popup/RoomPopup.h"

#include "platform/ui/NextFrame.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"

namespace room {

RoomPopup::RoomPopup(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, false);
}

ui::View* RoomPopup::activeView() const { return navigator_ ? navigator_->activeView() : nullptr; }

QSize RoomPopup::viewSize() const {
    const ui::View* view = activeView();
    return view ? view->size() : QSize();
}

void RoomPopup::takeViewWidth() {
    const QSize view = viewSize();
    if (view.isValid()) resize(view.width(), height());
}

void RoomPopup::popupAdded() {
    initialize();
    if (followsView_) {
        if (ui::View* view = activeView()) {
            viewResize_ = connect(view, &ui::View::resized, this, [this] { applyLayoutRule(); });
        }
    }
    ui::NextFrame::call(this, [this] { complete(); });
}

void RoomPopup::complete() {
    // A popup closed before the deferred call arrives is never set up and announces no
    // createComplete.
    if (left_ || created_) {
        return;
    }
    created_ = true;
    onCreateComplete();
    if (followsView_) {
        applyLayoutRule();
    }
    emit createComplete();
}

void RoomPopup::leaveStage() {
    if (left_) {
        return;
    }
    // Set before the signal, so a listener that calls leaveStage() again returns at once.
    left_ = true;
    disconnect(viewResize_);
    hide();
    emit removeFromNavigator();
    deleteLater();
}

}  // namespace room
