#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Opens the audience member's profile; hidden while it is open.
class Pub_ProfileButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_ProfileButton(QWidget* parent = nullptr);
};
