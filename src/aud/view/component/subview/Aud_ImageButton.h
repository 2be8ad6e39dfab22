#pragma once

#include "aud/view/component/skin/Aud_CustomImageSkin.h"
#include "room/view/kit/ImageButton.h"

// The aud role's push image button, drawn by Aud_CustomImageSkin.
class Aud_ImageButton : public room::ImageButton {
    Q_OBJECT
public:
    explicit Aud_ImageButton(QWidget* parent = nullptr)
        : ImageButton(std::make_unique<Aud_CustomImageSkin>(), parent) {}
};
