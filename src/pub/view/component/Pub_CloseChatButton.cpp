/*
 * Sets up the exit button through the room's button helper, with its picture name and a mediator
 * factory that casts back to this class.
 */
#include "pub/view/component/Pub_CloseChatButton.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_CloseChatButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_CloseChatButton::Pub_CloseChatButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("btn_close_chat"), [](QWidget* button) {
        return std::make_shared<Pub_CloseChatButtonMediator>(static_cast<Pub_CloseChatButton*>(button));
    });
}
