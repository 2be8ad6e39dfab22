#include "room/view/popup/FramedPopup.h"

#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"
#include "platform/ui/View.h"

namespace room {

FramedPopup::FramedPopup(DialogBase* base, QWidget* parent) : RoomPopup(parent), base_(base) {
    base_->setParent(this);
    base_->setObjectName(QStringLiteral("base"));
    connect(this, &RoomPopup::removeFromNavigator, this, [this] { disconnect(closeRelay_); });
    // Qt holds a hidden frame's resize back until it shows, so the content follows the frame's
    // own layout rather than the popup's size.
    connect(base_, &DialogBase::laidOut, this, [this] { contentChanged(); });
}

void FramedPopup::relayCloseClick() {
    disconnect(closeRelay_);
    closeRelay_ = connect(base_, &DialogBase::clickClose, this, [this] { emit popupEvent(CLICK_CLOSE); });
}

void FramedPopup::resizeEvent(QResizeEvent* event) {
    RoomPopup::resizeEvent(event);
    base_->setGeometry(rect());
}

void FramedPopup::centreAcrossView() {
    ui::View* view = activeView();
    if (!view) return;
    resize(view->width(), height());
    ui::PopupLayer::place(this, view, {0, (view->height() - height()) / 2});
}

void FramedPopup::fillViewBelowTop(int topUnits) {
    ui::View* view = activeView();
    if (!view) return;
    resize(view->width(), std::max(0, view->height() - ui::Scale::px(topUnits)));
}

}  // namespace room
