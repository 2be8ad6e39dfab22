#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Leaves the room: asks for the exit confirmation.
class Pub_CloseChatButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_CloseChatButton(QWidget* parent = nullptr);
};
