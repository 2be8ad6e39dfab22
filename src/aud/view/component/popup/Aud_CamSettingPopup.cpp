/*
 * Builds the viewer's camera balloon and keeps its background as large as the widget. The
 * constructor creates the children and stacks title, camera list and rotate buttons in one column.
 * initialize() registers the mediator, which calls showMyVideoRotateBtn() according to the chat
 * mode.
 */
#include "aud/view/component/popup/Aud_CamSettingPopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_CameraList.h"
#include "aud/view/component/subview/Aud_RotateMyVideoButton.h"
#include "aud/view/component/subview/Aud_RotatePartnerVideoButton.h"
#include "aud/view/mediator/Aud_CamSettingPopupMediator.h"
#include "platform/ui/Scale.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/BalloonBackground.h"
#include "room/view/RoomImages.h"
#include "room/view/RoomStyle.h"
#include "room/view/WidgetMediators.h"

// The background is created first because Qt stacks later siblings on top; created after the
// others, it would cover the title, the list and the buttons.
Aud_CamSettingPopup::Aud_CamSettingPopup(QWidget* parent)
    : CamSettingBalloon(parent),
      img_(new room::BalloonBackground(this)),
      title_(new QLabel(RoomMsgConst::CAMERA_SETTING_TITLE, this)),
      camList_(new Aud_CameraList(this)),
      myVideoRotateBtn_(new Aud_RotateMyVideoButton(this)),
      partnerVideoRotateBtn_(new Aud_RotatePartnerVideoButton(this)) {
    img_->setObjectName(QStringLiteral("img"));
    img_->setSource(RoomImages::aud(background));
    title_->setObjectName(QStringLiteral("title"));
    QFont font = title_->font();
    font.setPixelSize(ui::Scale::px(RoomStyle::CAMERA_BALLOON_TITLE_SIZE));
    font.setBold(true);
    title_->setFont(font);
    title_->setStyleSheet(QStringLiteral("color: %1").arg(RoomStyle::TEXT));
    myVideoRotateBtn_->setObjectName(QStringLiteral("my_video_rotate_btn"));
    partnerVideoRotateBtn_->setObjectName(QStringLiteral("partner_video_rotate_btn"));

    const int margin = ui::Scale::px(RoomStyle::CAMERA_BALLOON_MARGIN);
    const int gap = ui::Scale::px(RoomStyle::CAMERA_BALLOON_GAP);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(margin);
    buttons->addWidget(myVideoRotateBtn_);
    buttons->addWidget(partnerVideoRotateBtn_);
    // The stretch takes the spare width, so the buttons stay at the left edge, and the partner
    // button moves there when the viewer's own button is hidden.
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, gap, margin, ui::Scale::px(RoomStyle::CAMERA_BALLOON_POINTER));
    column->setSpacing(gap);
    column->addWidget(title_);
    column->addWidget(camList_);
    column->addLayout(buttons);
    column->addStretch();
    // A starting size only; resizing later is enough, since the layout and resizeEvent() follow
    // it.
    resize(ui::Scale::size(RoomStyle::CAMERA_BALLOON_WIDTH, RoomStyle::CAMERA_BALLOON_TWO_SHOT_HEIGHT));
}

void Aud_CamSettingPopup::showMyVideoRotateBtn(bool show) {
    myVideoRotateBtn_->setVisible(show);
}

void Aud_CamSettingPopup::initialize() {
    CamSettingBalloon::initialize();
    Aud_ApplicationFacade::getInstance()->registerMediator(
        std::make_shared<Aud_CamSettingPopupMediator>(this));
    room::WidgetMediators::liveWith(this);
}

void Aud_CamSettingPopup::resizeEvent(QResizeEvent* event) {
    CamSettingBalloon::resizeEvent(event);
    // The background is in no layout, so without this line it would keep its old size.
    img_->setGeometry(rect());
}
