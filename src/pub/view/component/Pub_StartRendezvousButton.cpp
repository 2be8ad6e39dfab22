/*
 * Sets up a push button with its picture and mediator factory, then adds the caption from the
 * style constants. The factory's unchecked cast relies on being handed this very button.
 */
#include "pub/view/component/Pub_StartRendezvousButton.h"

#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_StartRendezvousButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_StartRendezvousButton::Pub_StartRendezvousButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("btn_start_rendezvous"), [](QWidget* button) {
        return std::make_shared<Pub_StartRendezvousButtonMediator>(static_cast<Pub_StartRendezvousButton*>(button));
    });
    room::RoomButtons::addCaption(this, Pub_Style::START_RENDEZVOUS_CAPTION);
}
