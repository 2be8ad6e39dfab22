/*
 * Sets up a toggle with separate off, on and disabled pictures and a mediator factory. It is built
 * disabled, so no click can toggle it until other code enables it.
 */
#include "pub/view/component/Pub_TextChatButton.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_TextChatButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_TextChatButton::Pub_TextChatButton(QWidget* parent) : Pub_ImageToggleButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("btn_text_chat_off"),
                             QStringLiteral("btn_text_chat_on"),
                             QStringLiteral("btn_text_chat_disable"), [](QWidget* button) {
                                 return std::make_shared<Pub_TextChatButtonMediator>(static_cast<Pub_TextChatButton*>(button));
                             });
    setEnabled(false);
}
