#pragma once

#include "pub/view/component/subview/Pub_ImageToggleButton.h"

// The text-chat toggle: on shows the chat history, off the balloons. Disabled until the room
// moves into a chat.
class Pub_TextChatButton : public Pub_ImageToggleButton {
    Q_OBJECT
public:
    explicit Pub_TextChatButton(QWidget* parent = nullptr);
};
