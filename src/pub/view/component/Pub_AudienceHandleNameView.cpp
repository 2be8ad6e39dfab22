/*
 * Builds the audience member's name display by giving the room base the publisher's role, a
 * mediator factory and the font size.
 */
#include "pub/view/component/Pub_AudienceHandleNameView.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/mediator/Pub_AudienceHandleNameViewMediator.h"

Pub_AudienceHandleNameView::Pub_AudienceHandleNameView(QWidget* parent)
    : HandleNameView(
          Pub_ViewRole::get(),
          [](RoomGroup* group) {
              // The cast relies on the base passing this same view.
              return std::make_shared<Pub_AudienceHandleNameViewMediator>(static_cast<Pub_AudienceHandleNameView*>(group));
          },
          Pub_Style::HANDLE_FONT_SIZE, parent) {
    setObjectName(QStringLiteral("Pub_AudienceHandleNameView"));
}
