/*
 * Sets up an image button with the present picture. The mediator's maker casts the plain widget
 * back to this class, so it must receive this button.
 */
#include "aud/view/component/Aud_PresentButton.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_PresentButtonMediator.h"
#include "room/view/RoomButtons.h"

Aud_PresentButton::Aud_PresentButton(QWidget* parent) : Aud_ImageButton(parent) {
    room::RoomButtons::setUp(this, Aud_ViewRole::get(), QStringLiteral("icon_present"), [](QWidget* button) {
        return std::make_shared<Aud_PresentButtonMediator>(static_cast<Aud_PresentButton*>(button));
    });
}
