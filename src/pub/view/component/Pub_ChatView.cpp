#include "pub/view/component/Pub_ChatView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/Pub_ChatLogPopupArea.h"
#include "pub/view/component/Pub_ChatLogRecord.h"
#include "pub/view/component/Pub_CountDownView.h"
#include "pub/view/component/Pub_IconMenuGroup.h"
#include "pub/view/component/Pub_OnlineCommentView.h"
#include "pub/view/component/Pub_PointInfoView.h"
#include "pub/view/component/Pub_StartWaitGroup.h"
#include "pub/view/component/subview/Pub_MainVideoView.h"
#include "pub/view/component/subview/Pub_MosaicButton.h"
#include "pub/view/component/subview/Pub_MosaicMaskView.h"
#include "pub/view/component/subview/Pub_NoVideoView.h"
#include "pub/view/component/subview/Pub_SubVideoView.h"
#include "pub/view/mediator/Pub_ChatViewMediator.h"
#include "room/view/RoomArea.h"
#include "room/view/RoomChatDisplays.h"
#include "room/view/RoomScreenLayout.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

using room::RoomScreenLayout;

Pub_ChatView::Pub_ChatView(QWidget* parent)
    : shared::ScreenView(
          Pub_ApplicationFacade::getInstance(),
          [](shared::ScreenView* view) {
              return std::make_shared<Pub_ChatViewMediator>(static_cast<Pub_ChatView*>(view));
          },
          parent),
      mainVideo_(new Pub_MainVideoView(this)),
      subVideo_(new Pub_SubVideoView(this)),
      noVideo_(new Pub_NoVideoView(this)),
      mosaicMask_(new Pub_MosaicMaskView(this)),
      mosaicButton_(new Pub_MosaicButton()),
      header_(new room::RoomArea(this)),
      handle_(new room::RoomArea()),
      waitGroup_(new Pub_StartWaitGroup()),
      iconGroup_(new Pub_IconMenuGroup()),
      statusColumn_(new QWidget(this)),
      sideColumn_(new QWidget(this)),
      bottomColumn_(new QWidget(this)) {
    header_->setObjectName(QStringLiteral("header"));
    handle_->setObjectName(QStringLiteral("handle"));
    shared::Widgets::fill(this, RoomStyle::SCREEN_BACKGROUND);
    hold(mainVideo_, QStringLiteral("main_video"));
    hold(subVideo_, QStringLiteral("sub_video"));
    // Over the main video, under everything else: the mask, then the no-video overlay.
    mosaicMask_->stackUnder(subVideo_);
    noVideo_->stackUnder(subVideo_);
    buildStatusColumn();
    buildBottomColumn();
    RoomScreenLayout::column(sideColumn_, false)->addStretch(1);
}

// Under the header: the online comment (while waiting), the own name and the points.
void Pub_ChatView::buildStatusColumn() {
    QVBoxLayout* column = RoomScreenLayout::column(statusColumn_, false);
    column->setContentsMargins(ui::Scale::px(RoomStyle::SCREEN_MARGIN), 0, 0, 0);
    column->addWidget(new Pub_OnlineCommentView());
    column->addWidget(handle_);
    auto* points = new Pub_PointInfoView();
    column->addWidget(points, 0, Qt::AlignLeft);
    // Its level slider drops below it, towards the middle of the screen.
    column->addWidget(mosaicButton_, 0, Qt::AlignLeft);
    column->addStretch(1);
}

// Over the bottom of the video, from the top: the count-down, the chat, the start-wait bar and
// the icon bar. The start-wait bar's place goes to the others once it is out of the layout.
void Pub_ChatView::buildBottomColumn() {
    QVBoxLayout* column = RoomScreenLayout::column(bottomColumn_, true);
    column->addWidget(new Pub_CountDownView());
    column->addWidget(new room::RoomChatDisplays(new Pub_ChatLogRecord(), new Pub_ChatLogPopupArea()));
    column->addWidget(waitGroup_);
    column->addWidget(iconGroup_);
}

void Pub_ChatView::resizeEvent(QResizeEvent* event) {
    shared::ScreenView::resizeEvent(event);
    RoomScreenLayout::place({.mainVideo = mainVideo_,
                             .subVideo = subVideo_,
                             .header = header_,
                             .statusColumn = statusColumn_,
                             .sideColumn = sideColumn_,
                             .bottomColumn = bottomColumn_},
                            size());
    noVideo_->setGeometry(mainVideo_->geometry());
    mosaicMask_->setGeometry(mainVideo_->geometry());
}
