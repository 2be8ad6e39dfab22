#pragma once

#include "room/view/kit/ImageToggleButton.h"

// The pub role's image toggle.
class Pub_ImageToggleButton : public room::ImageToggleButton {
    Q_OBJECT
public:
    using ImageToggleButton::ImageToggleButton;
};
