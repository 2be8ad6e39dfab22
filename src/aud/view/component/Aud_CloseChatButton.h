#pragma once

#include "aud/view/component/subview/Aud_ImageButton.h"

// Leaves the room: asks for the exit confirmation.
class Aud_CloseChatButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_CloseChatButton(QWidget* parent = nullptr);
};
