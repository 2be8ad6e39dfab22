/*
 * Binds the shared balloon area to the audience's role and supplies the maker of its mediator,
 * which receives the area as its own type.
 */
#include "aud/view/component/Aud_ChatLogPopupArea.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_ChatLogPopupAreaMediator.h"

Aud_ChatLogPopupArea::Aud_ChatLogPopupArea(QWidget* parent)
    : ChatLogPopupArea(Aud_ViewRole::get(),
                 [](RoomGroup* group) {
                     return std::make_shared<Aud_ChatLogPopupAreaMediator>(static_cast<Aud_ChatLogPopupArea*>(group));
                 },
                 parent) {
    setObjectName(QStringLiteral("Aud_ChatLogPopupArea"));
}
