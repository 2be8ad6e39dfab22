#include "pub/view/component/Pub_ChatView.h"

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/subview/Pub_MainVideoView.h"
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
      header_(new room::RoomArea(this)),
      handle_(new room::RoomArea(this)),
      waitGroup_(room::RoomWidgets::placeholder(QStringLiteral("wait_group"), this)),
      iconGroup_(room::RoomWidgets::placeholder(QStringLiteral("icon_group"), this)) {
    header_->setObjectName(QStringLiteral("header"));
    handle_->setObjectName(QStringLiteral("handle"));
    room::RoomWidgets::fill(this, RoomStyle::SCREEN_BACKGROUND);
    hold(mainVideo_, QStringLiteral("main_video"));
    hold(subVideo_, QStringLiteral("sub_video"));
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
    header_->setGeometry(0, 0, w, headerH);
    handle_->setGeometry(0, headerH, std::min(w, Scale::px(Pub_Style::HANDLE_WIDTH)),
                         Scale::px(Pub_Style::HANDLE_HEIGHT));
    subVideo_->setGeometry(w - sub.width() - margin, headerH + margin, sub.width(), sub.height());
    iconGroup_->setGeometry(0, h - iconH, w, iconH);
    waitGroup_->setGeometry(0, h - iconH - waitH, w, waitH);
}
