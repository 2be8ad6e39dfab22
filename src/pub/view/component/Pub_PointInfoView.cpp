/*
 * Sets up the point display on the room base, which gets the publisher's role, a mediator factory
 * and the caption for earned points.
 */
#include "pub/view/component/Pub_PointInfoView.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_PointInfoViewMediator.h"

Pub_PointInfoView::Pub_PointInfoView(QWidget* parent)
    : PointInfoView(
          Pub_ViewRole::get(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_PointInfoViewMediator>(static_cast<Pub_PointInfoView*>(group));
          },
          Pub_Style::POINT_CAPTION, parent) {
    setObjectName(QStringLiteral("Pub_PointInfoView"));
}
