#pragma once

#include "room/view/kit/ImageRadioButtonSkin.h"

// The skin of the aud role's image radio buttons.
class Aud_ImageRadioButtonSkin : public room::ImageRadioButtonSkin {
    Q_OBJECT
};
