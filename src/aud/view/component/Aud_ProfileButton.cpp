/*
 * Sets up an image button with the profile picture and its own mediator, through the same
 * RoomButtons call as the other plain buttons.
 */
#include "aud/view/component/Aud_ProfileButton.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_ProfileButtonMediator.h"
#include "room/view/RoomButtons.h"

Aud_ProfileButton::Aud_ProfileButton(QWidget* parent) : Aud_ImageButton(parent) {
    room::RoomButtons::setUp(this, Aud_ViewRole::get(), QStringLiteral("icon_prof"), [](QWidget* button) {
        return std::make_shared<Aud_ProfileButtonMediator>(static_cast<Aud_ProfileButton*>(button));
    });
}
