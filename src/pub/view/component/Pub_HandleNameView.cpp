/*
 * Builds the performer's own name display on the same room base as the audience member's, with the
 * same font size but a mediator of its own.
 */
#include "pub/view/component/Pub_HandleNameView.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_HandleNameViewMediator.h"

Pub_HandleNameView::Pub_HandleNameView(QWidget* parent)
    : HandleNameView(
          Pub_ViewRole::get(),
          [](RoomGroup* group) {
              return std::make_shared<Pub_HandleNameViewMediator>(static_cast<Pub_HandleNameView*>(group));
          },
          Pub_Style::HANDLE_FONT_SIZE, parent) {
    setObjectName(QStringLiteral("Pub_HandleNameView"));
}
