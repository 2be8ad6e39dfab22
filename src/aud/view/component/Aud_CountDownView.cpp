/*
 * Binds the shared count-down bar to the audience's role and to a mediator that receives the bar
 * as its own type.
 */
#include "aud/view/component/Aud_CountDownView.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_CountDownViewMediator.h"

Aud_CountDownView::Aud_CountDownView(QWidget* parent)
    : CountDownView(
          Aud_ViewRole::get(),
          [](RoomGroup* group) {
              return std::make_shared<Aud_CountDownViewMediator>(
                  static_cast<Aud_CountDownView*>(group));
          },
          parent) {
    setObjectName(QStringLiteral("Aud_CountDownView"));
}
