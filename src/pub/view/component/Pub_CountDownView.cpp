/*
 * Sets up the count-down bar on the room base, which gets the publisher's role and a factory for
 * the mediator of this view.
 */
#include "pub/view/component/Pub_CountDownView.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_CountDownViewMediator.h"

Pub_CountDownView::Pub_CountDownView(QWidget* parent)
    : CountDownView(
          Pub_ViewRole::get(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_CountDownViewMediator>(
                  static_cast<Pub_CountDownView*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("Pub_CountDownView"));
}
