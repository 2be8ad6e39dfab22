/*
 * Sets up the shared name view for the performer's name; it differs from the viewer's own name
 * view in its mediator and object name, not in role or font size.
 */
#include "aud/view/component/Aud_HandleNameView.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/Aud_Style.h"
#include "aud/view/mediator/Aud_HandleNameViewMediator.h"

Aud_HandleNameView::Aud_HandleNameView(QWidget* parent)
    : HandleNameView(
          Aud_ViewRole::get(),
          [](RoomGroup* group) {
              return std::make_shared<Aud_HandleNameViewMediator>(static_cast<Aud_HandleNameView*>(group));
          },
          Aud_Style::NAME_FONT_SIZE, parent) {
    setObjectName(QStringLiteral("Aud_HandleNameView"));
}
