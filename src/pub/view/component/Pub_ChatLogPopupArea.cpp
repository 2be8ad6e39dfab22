/*
 * Sets up the area for the performer's balloons: the room base gets the publisher's role and a
 * factory that ties this area to its mediator.
 */
#include "pub/view/component/Pub_ChatLogPopupArea.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_ChatLogPopupAreaMediator.h"

Pub_ChatLogPopupArea::Pub_ChatLogPopupArea(QWidget* parent)
    : ChatLogPopupArea(Pub_ViewRole::get(),
                 [](RoomGroup* group) {
                     return std::make_shared<Pub_ChatLogPopupAreaMediator>(static_cast<Pub_ChatLogPopupArea*>(group));
                 },
                 parent) {
    setObjectName(QStringLiteral("Pub_ChatLogPopupArea"));
}
