#include "pub/view/component/Pub_ChatView.h"

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/subview/Pub_MainVideoView.h"
#include "pub/view/component/subview/Pub_MosaicButton.h"
#include "pub/view/component/subview/Pub_MosaicMaskView.h"
#include "pub/view/component/subview/Pub_NoVideoView.h"
#include "pub/view/component/subview/Pub_SubVideoView.h"
#include "pub/view/mediator/Pub_ChatViewMediator.h"
#include "room/view/RoomArea.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomWidgets.h"

Pub_ChatView::Pub_ChatView(QWidget* parent)
    : RoomScreenView(
          Pub_ApplicationFacade::getInstance(),
          [](RoomScreenView* view) {
              return std::make_shared<Pub_ChatViewMediator>(static_cast<Pub_ChatView*>(view));
          },
          parent),
      mainVideo_(new Pub_MainVideoView(this)),
      subVideo_(new Pub_SubVideoView(this)),
      noVideo_(new Pub_NoVideoView(this)),
      mosaicMask_(new Pub_MosaicMaskView(this)),
      mosaicButton_(new Pub_MosaicButton(this)),
      header_(new room::RoomArea(this)),
      handle_(new room::RoomArea(this)),
      waitGroup_(room::RoomWidgets::placeholder(QStringLiteral("wait_group"), this)),
      iconGroup_(room::RoomWidgets::placeholder(QStringLiteral("icon_group"), this)) {
    header_->setObjectName(QStringLiteral("header"));
    handle_->setObjectName(QStringLiteral("handle"));
    room::RoomWidgets::fill(this, RoomStyle::SCREEN_BACKGROUND);
    hold(mainVideo_, QStringLiteral("main_video"));
    hold(subVideo_, QStringLiteral("sub_video"));
    // Over the main video, under everything else: the mask, then the no-video overlay.
    mosaicMask_->stackUnder(subVideo_);
    noVideo_->stackUnder(subVideo_);
    hold(mosaicMask_);
    hold(noVideo_);
    hold(mosaicButton_);
    // The swapped widgets' mediators go with the screen, before a new run's screen comes in.
    connect(this, &View::removeFromNavigator, this, &Pub_ChatView::emptyAreas);
}

void Pub_ChatView::emptyAreas() {
    header_->empty();
    handle_->empty();
}

// The main video fills the screen; the bars lie over it at the top and bottom.
void Pub_ChatView::resizeEvent(QResizeEvent* event) {
    RoomScreenView::resizeEvent(event);
    using ui::Scale;
    const int w = width();
    const int h = height();
    const int headerH = Scale::px(RoomStyle::HEADER_HEIGHT);
    const int iconH = Scale::px(RoomStyle::ICON_BAR_HEIGHT);
    const int waitH = Scale::px(Pub_Style::WAIT_BAR_HEIGHT);
    const int margin = Scale::px(RoomStyle::SUB_VIDEO_MARGIN);
    const QSize sub = Scale::size(RoomStyle::SUB_VIDEO_WIDTH, RoomStyle::SUB_VIDEO_HEIGHT);
    mainVideo_->setGeometry(0, 0, w, h);
    noVideo_->setGeometry(mainVideo_->geometry());
    mosaicMask_->setGeometry(mainVideo_->geometry());
    const int buttonMargin = Scale::px(Pub_Style::MOSAIC_BUTTON_MARGIN);
    mosaicButton_->move(buttonMargin, headerH + Scale::px(Pub_Style::HANDLE_HEIGHT) + buttonMargin);
    header_->setGeometry(0, 0, w, headerH);
    handle_->setGeometry(0, headerH, std::min(w, Scale::px(Pub_Style::HANDLE_WIDTH)),
                         Scale::px(Pub_Style::HANDLE_HEIGHT));
    subVideo_->setGeometry(w - sub.width() - margin, headerH + margin, sub.width(), sub.height());
    iconGroup_->setGeometry(0, h - iconH, w, iconH);
    waitGroup_->setGeometry(0, h - iconH - waitH, w, waitH);
}
