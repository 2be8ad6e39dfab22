#pragma once

#include "aud/view/component/subview/Aud_ImageButton.h"

// Opens the performer's profile; hidden while it is open.
class Aud_ProfileButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_ProfileButton(QWidget* parent = nullptr);
};
