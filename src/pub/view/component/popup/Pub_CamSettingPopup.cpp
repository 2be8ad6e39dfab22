/*
 * Keeps a camera list in a container that sizes itself to its rows, and makes the balloon follow.
 * A resize of the container reaches eventFilter(), which asks for placement on the next frame;
 * fitHeight() then derives the balloon's height from the container. The background is created
 * first, so it lies beneath the list.
 */
#include "pub/view/component/popup/Pub_CamSettingPopup.h"

#include <QEvent>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "pub/view/component/subview/Pub_CameraList.h"
#include "pub/view/component/subview/Pub_CameraSettingBG.h"
#include "room/view/RoomStyle.h"
#include "room/view/WidgetMediators.h"

Pub_CamSettingPopup::Pub_CamSettingPopup(QWidget* parent)
    : CamSettingBalloon(parent),
      bg_(new Pub_CameraSettingBG(this)),
      contents_(new QWidget(this)),
      cameraList_(new Pub_CameraList(contents_)) {
    contents_->setObjectName(QStringLiteral("contents"));
    auto* column = new QVBoxLayout(contents_);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(cameraList_);
    // The container always takes its layout's size hint, so added or removed rows resize it and
    // trigger the event filter.
    column->setSizeConstraint(QLayout::SetFixedSize);
    contents_->move(ui::Scale::px(RoomStyle::CAMERA_BALLOON_MARGIN),
                    ui::Scale::px(RoomStyle::CAMERA_BALLOON_MARGIN));
    resize(ui::Scale::size(RoomStyle::CAMERA_BALLOON_WIDTH, RoomStyle::PUB_CAMERA_BALLOON_HEIGHT));
    contents_->installEventFilter(this);
}

void Pub_CamSettingPopup::initialize() {
    CamSettingBalloon::initialize();
    room::WidgetMediators::liveWith(this);
}

void Pub_CamSettingPopup::fitHeight() {
    const QRect rows = contents_->geometry();
    // With rows starting at 10, 200 high, and 20 below, the balloon becomes 230 high; its width is
    // kept.
    resize(width(), rows.y() + rows.height() + ui::Scale::px(RoomStyle::PUB_CAMERA_BALLOON_BELOW));
}

void Pub_CamSettingPopup::resizeEvent(QResizeEvent* event) {
    CamSettingBalloon::resizeEvent(event);
    bg_->setGeometry(rect());
}

// New rows change the list's height: the balloon follows one frame later.
bool Pub_CamSettingPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contents_ && event->type() == QEvent::Resize && isCreated()) placeNextFrame();
    return CamSettingBalloon::eventFilter(watched, event);
}
