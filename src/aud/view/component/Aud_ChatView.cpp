#include "aud/view/component/Aud_ChatView.h"

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/Aud_Style.h"
#include "aud/view/component/subview/Aud_MainVideoView.h"
#include "aud/view/component/subview/Aud_SubVideoView.h"
#include "aud/view/mediator/Aud_ChatViewMediator.h"
#include "platform/ui/Scale.h"
#include "room/view/RoomStyle.h"
#include "room/view/RoomWidgets.h"

Aud_ChatView::Aud_ChatView(QWidget* parent)
    : RoomScreenView(
          Aud_ApplicationFacade::getInstance(),
          [](RoomScreenView* view) {
              return std::make_shared<Aud_ChatViewMediator>(static_cast<Aud_ChatView*>(view));
          },
          parent),
      mainVideo_(new Aud_MainVideoView(this)),
      subVideo_(new Aud_SubVideoView(this)),
      twoShotHeader_(room::RoomWidgets::placeholder(QStringLiteral("two_shot_header"), this,
                                                    Aud_Style::HEADER_COLOR)),
      iconGroup_(room::RoomWidgets::placeholder(QStringLiteral("icon_group"), this,
                                                RoomStyle::BAR_BACKGROUND)) {
    room::RoomWidgets::fill(this, RoomStyle::SCREEN_BACKGROUND);
    hold(mainVideo_, QStringLiteral("main_video"));
    hold(subVideo_, QStringLiteral("sub_video"));
}

// The performer's video fills the screen; the bars and the own video lie over it.
void Aud_ChatView::resizeEvent(QResizeEvent* event) {
    RoomScreenView::resizeEvent(event);
    using ui::Scale;
    const int w = width();
    const int h = height();
    const int headerH = Scale::px(RoomStyle::HEADER_HEIGHT);
    const int iconH = Scale::px(RoomStyle::ICON_BAR_HEIGHT);
    const int margin = Scale::px(RoomStyle::SUB_VIDEO_MARGIN);
    const QSize sub = Scale::size(RoomStyle::SUB_VIDEO_WIDTH, RoomStyle::SUB_VIDEO_HEIGHT);
    mainVideo_->setGeometry(0, 0, w, h);
    twoShotHeader_->setGeometry(0, 0, w, headerH);
    subVideo_->setGeometry(w - sub.width() - margin, headerH + margin, sub.width(), sub.height());
    iconGroup_->setGeometry(0, h - iconH, w, iconH);
}
