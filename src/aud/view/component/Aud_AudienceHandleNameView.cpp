/*
 * Sets up the shared name view with the audience's role, font size and a mediator of its own.
 */
#include "aud/view/component/Aud_AudienceHandleNameView.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/Aud_Style.h"
#include "aud/view/mediator/Aud_AudienceHandleNameViewMediator.h"

Aud_AudienceHandleNameView::Aud_AudienceHandleNameView(QWidget* parent)
    : HandleNameView(
          Aud_ViewRole::get(),
          [](RoomGroup* group) {
              // The cast is unchecked, so the group handed in must be this view.
              return std::make_shared<Aud_AudienceHandleNameViewMediator>(static_cast<Aud_AudienceHandleNameView*>(group));
          },
          Aud_Style::NAME_FONT_SIZE, parent) {
    setObjectName(QStringLiteral("Aud_AudienceHandleNameView"));
}
