#pragma once

#include "room/view/kit/CustomImageSkin.h"

// The skin of the pub role's push image buttons.
class Pub_CustomImageSkin : public room::CustomImageSkin {
    Q_OBJECT
};
