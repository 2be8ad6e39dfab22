#pragma once

#include "aud/view/component/subview/Aud_ImageToggleButton.h"

// The text-chat toggle: on shows the chat history, off the balloons. Disabled until the room
// moves into a chat.
class Aud_TextChatButton : public Aud_ImageToggleButton {
    Q_OBJECT
public:
    explicit Aud_TextChatButton(QWidget* parent = nullptr);
};
