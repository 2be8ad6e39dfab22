/*
 * Assembles the viewer's room screen from two videos, a header and three columns of widgets. The
 * constructor creates the parts and fills the columns; geometry is left to resizeEvent, which
 * hands the parts to RoomScreenLayout on each size change. The mediator reaches the main parts
 * through the accessors in the header.
 */
#include "aud/view/component/Aud_ChatView.h"

#include <QVBoxLayout>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/Aud_Style.h"
#include "aud/view/component/Aud_AudienceHandleNameView.h"
#include "aud/view/component/Aud_ChatLogPopupArea.h"
#include "aud/view/component/Aud_ChatLogRecord.h"
#include "aud/view/component/Aud_CountDownView.h"
#include "aud/view/component/Aud_IconMenuGroup.h"
#include "aud/view/component/Aud_PointInfoView.h"
#include "aud/view/component/Aud_TwoShotHeaderGroup.h"
#include "aud/view/component/subview/Aud_MainVideoView.h"
#include "aud/view/component/subview/Aud_SubVideoView.h"
#include "aud/view/mediator/Aud_ChatViewMediator.h"
#include "platform/ui/Scale.h"
#include "room/view/RoomChatDisplays.h"
#include "room/view/RoomScreenLayout.h"
#include "room/view/RoomStyle.h"
#include "shared/view/Widgets.h"

using room::RoomScreenLayout;

// Qt puts a new child above its earlier siblings, so the main video, made first, starts beneath
// the header and the columns. The icon bar gets no parent here because it belongs inside the
// bottom column.
Aud_ChatView::Aud_ChatView(QWidget* parent)
    : shared::ScreenView(
          Aud_ApplicationFacade::getInstance(),
          [](shared::ScreenView* view) {
              return std::make_shared<Aud_ChatViewMediator>(static_cast<Aud_ChatView*>(view));
          },
          parent),
      mainVideo_(new Aud_MainVideoView(this)),
      subVideo_(new Aud_SubVideoView(this)),
      twoShotHeader_(new Aud_TwoShotHeaderGroup(this)),
      iconGroup_(new Aud_IconMenuGroup()),
      statusColumn_(new QWidget(this)),
      sideColumn_(new QWidget(this)),
      bottomColumn_(new QWidget(this)) {
    shared::Widgets::fill(this, RoomStyle::SCREEN_BACKGROUND);
    hold(mainVideo_, QStringLiteral("main_video"));
    hold(subVideo_, QStringLiteral("sub_video"));
    // Runs last because it needs the three column widgets and the icon bar to exist.
    buildColumns();
}

// Under the header the own points; under the own video the own name;
// over the bottom of the video the count-down, the chat and the icon bar.
void Aud_ChatView::buildColumns() {
    QVBoxLayout* status = RoomScreenLayout::column(statusColumn_, false);
    // Just the left side gets a margin, which keeps the points off the screen edge.
    status->setContentsMargins(ui::Scale::px(RoomStyle::SCREEN_MARGIN), 0, 0, 0);
    // Left alignment keeps the view from being stretched across the column.
    status->addWidget(new Aud_PointInfoView(), 0, Qt::AlignLeft);
    // The stretch takes up the spare height, so the points stay at the top.
    status->addStretch(1);

    QVBoxLayout* side = RoomScreenLayout::column(sideColumn_, false);
    side->addWidget(new Aud_AudienceHandleNameView());
    side->addStretch(1);

    // The widgets are added from top to bottom, so the icon bar ends up lowest. No stretch is
    // added here, unlike in the other two columns.
    QVBoxLayout* bottom = RoomScreenLayout::column(bottomColumn_, true);
    bottom->addWidget(new Aud_CountDownView());
    bottom->addWidget(new room::RoomChatDisplays(new Aud_ChatLogRecord(), new Aud_ChatLogPopupArea()));
    // Adding it to the layout also gives it a parent, which then owns it.
    bottom->addWidget(iconGroup_);
}

void Aud_ChatView::resizeEvent(QResizeEvent* event) {
    shared::ScreenView::resizeEvent(event);
    // size() already holds the new size when Qt delivers the event.
    RoomScreenLayout::place({.mainVideo = mainVideo_,
                             .subVideo = subVideo_,
                             .header = twoShotHeader_,
                             .statusColumn = statusColumn_,
                             .sideColumn = sideColumn_,
                             .bottomColumn = bottomColumn_},
                            size());
}
