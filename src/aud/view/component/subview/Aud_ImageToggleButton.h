#pragma once

#include "room/view/kit/ImageToggleButton.h"

// The aud role's image toggle.
class Aud_ImageToggleButton : public room::ImageToggleButton {
    Q_OBJECT
public:
    using ImageToggleButton::ImageToggleButton;
};
