/*
 * Places the balloon above its owner button, at creation and again a frame after the active view
 * is resized. Positions are computed in layout units and converted to pixels at the end.
 */
#include "room/view/popup/CamSettingBalloon.h"

#include "platform/ui/NextFrame.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/Scale.h"

namespace room {

CamSettingBalloon::CamSettingBalloon(QWidget* parent) : RoomPopup(parent) {}

double CamSettingBalloon::getScale() {
    // The cast keeps the fraction: 160 over 320 gives 0.5, where integer division would give 0.
    return static_cast<double>(ui::Scale::APPLICATION_DPI) / ui::Scale::runtimeDpi();
}

void CamSettingBalloon::initialize() {
    if (ui::View* view = activeView()) {
        connect(view, &ui::View::resized, this, &CamSettingBalloon::placeNextFrame);
    }
}

void CamSettingBalloon::onCreateComplete() {
    resetPosition();
}

void CamSettingBalloon::placeNextFrame() {
    ui::NextFrame::call(this, [this] {
        // The balloon may have left the stage during the frame's wait.
        if (!hasLeftStage()) resetPosition();
    });
}

// Worked out in layout units from the owner's place on the stage, then placed in pixels.
void CamSettingBalloon::resetPosition() {
    // Must come first, since the balloon's height goes into y below.
    fitHeight();
    QWidget* owner = ownerView_;
    QWidget* view = activeView();
    if (!owner || !view || !owner->parentWidget()) return;
    const QPoint stage = owner->parentWidget()->mapTo(owner->window(), owner->pos());
    const double unitsPerPixel = getScale();
    // At a scale of 0.5, an owner at 400 px and 100 px wide gives 200 - 66 + 25 = 159; the pointer
    // 66 units further on is at 225, the owner's middle.
    const double x = stage.x() * unitsPerPixel - POINTER_X + owner->width() * unitsPerPixel / 2;
    const double y = stage.y() * unitsPerPixel - height() * unitsPerPixel;
    const QPoint inWindow(ui::Scale::px(x), ui::Scale::px(y));
    ui::PopupLayer::place(this, view, view->mapFrom(view->window(), inWindow));
}

}  // namespace room
