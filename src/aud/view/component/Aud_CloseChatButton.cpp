/*
 * Sets up an image button with the close picture and its own mediator, leaving the shared wiring
 * to RoomButtons. Reacting to presses is not done here.
 */
#include "aud/view/component/Aud_CloseChatButton.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_CloseChatButtonMediator.h"
#include "room/view/RoomButtons.h"

Aud_CloseChatButton::Aud_CloseChatButton(QWidget* parent) : Aud_ImageButton(parent) {
    room::RoomButtons::setUp(this, Aud_ViewRole::get(), QStringLiteral("btn_close_chat"), [](QWidget* button) {
        return std::make_shared<Aud_CloseChatButtonMediator>(static_cast<Aud_CloseChatButton*>(button));
    });
}
