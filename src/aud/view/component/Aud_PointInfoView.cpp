/*
 * Sets up the shared point display with the audience's role and caption. The constructor supplies
 * no balance; it passes just the caption and the mediator's maker.
 */
#include "aud/view/component/Aud_PointInfoView.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/Aud_Style.h"
#include "aud/view/mediator/Aud_PointInfoViewMediator.h"

Aud_PointInfoView::Aud_PointInfoView(QWidget* parent)
    : PointInfoView(
          Aud_ViewRole::get(),
          [](RoomGroup* group) {
              return std::make_shared<Aud_PointInfoViewMediator>(static_cast<Aud_PointInfoView*>(group));
          },
          Aud_Style::POINT_CAPTION, parent) {
    setObjectName(QStringLiteral("Aud_PointInfoView"));
}
