#pragma once

#include "room/view/kit/CustomImageSkin.h"

// The skin of the aud role's push image buttons.
class Aud_CustomImageSkin : public room::CustomImageSkin {
    Q_OBJECT
};
