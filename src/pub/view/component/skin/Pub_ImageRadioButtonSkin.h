#pragma once

#include "room/view/kit/ImageRadioButtonSkin.h"

// The skin of the pub role's image radio buttons.
class Pub_ImageRadioButtonSkin : public room::ImageRadioButtonSkin {
    Q_OBJECT
};
