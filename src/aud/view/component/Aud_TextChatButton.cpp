/*
 * Sets up a two-state button, which needs three pictures: off, on and disabled, in that order.
 */
#include "aud/view/component/Aud_TextChatButton.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_TextChatButtonMediator.h"
#include "room/view/RoomButtons.h"

Aud_TextChatButton::Aud_TextChatButton(QWidget* parent) : Aud_ImageToggleButton(parent) {
    room::RoomButtons::setUp(this, Aud_ViewRole::get(), QStringLiteral("btn_text_chat_off"),
                             QStringLiteral("btn_text_chat_on"),
                             QStringLiteral("btn_text_chat_disable"), [](QWidget* button) {
                                 return std::make_shared<Aud_TextChatButtonMediator>(static_cast<Aud_TextChatButton*>(button));
                             });
    // Starts disabled, as there is no chat to switch yet; without this line the button could be
    // pressed too early.
    setEnabled(false);
}
