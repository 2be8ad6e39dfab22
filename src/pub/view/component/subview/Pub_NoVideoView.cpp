/*
 * Fills its rectangle with one colour and centres a square picture on it, working out both from
 * the current size at each paint, so a resize leaves no stale layout. It is hidden on
 * construction.
 */
#include "pub/view/component/subview/Pub_NoVideoView.h"

#include <QPainter>

#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_NoVideoViewMediator.h"
#include "room/view/RoomImages.h"

Pub_NoVideoView::Pub_NoVideoView(QWidget* parent)
    : RoomGroup(
          Pub_ApplicationFacade::getInstance(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_NoVideoViewMediator>(
                  static_cast<Pub_NoVideoView*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("no_video_view"));
    hide();
}

void Pub_NoVideoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(Pub_Style::NO_VIDEO_FILL));
    // The square never exceeds the view's shorter side: a scaled size of 200 in a 320 by 120 view
    // gives 120.
    const int side = std::min({ui::Scale::px(Pub_Style::NO_VIDEO_PICTURE_SIZE), width(), height()});
    QRect picture(0, 0, side, side);
    picture.moveCenter(rect().center());
    painter.drawPixmap(picture,
                       RoomImages::pub(QStringLiteral("no_video_bg")).pixmap(picture.size()));
}
