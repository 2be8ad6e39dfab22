/*
 * Sets up a push button with the icon_prof picture and a factory whose unchecked cast needs
 * exactly this button to build its mediator.
 */
#include "pub/view/component/Pub_ProfileButton.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_ProfileButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_ProfileButton::Pub_ProfileButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("icon_prof"), [](QWidget* button) {
        return std::make_shared<Pub_ProfileButtonMediator>(static_cast<Pub_ProfileButton*>(button));
    });
}
