/*
 * Sets up the help button through the room's button helper, which gets the role, the picture name
 * and a factory that makes the mediator for this button.
 */
#include "pub/view/component/Pub_ExplanePreviewModeButton.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_ExplanePreviewModeButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_ExplanePreviewModeButton::Pub_ExplanePreviewModeButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("icon_help"), [](QWidget* button) {
        return std::make_shared<Pub_ExplanePreviewModeButtonMediator>(static_cast<Pub_ExplanePreviewModeButton*>(button));
    });
}
