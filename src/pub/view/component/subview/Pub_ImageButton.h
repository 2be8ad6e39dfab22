#pragma once

#include "pub/view/component/skin/Pub_CustomImageSkin.h"
#include "room/view/kit/ImageButton.h"

// The pub role's push image button, drawn by Pub_CustomImageSkin.
class Pub_ImageButton : public room::ImageButton {
    Q_OBJECT
public:
    explicit Pub_ImageButton(QWidget* parent = nullptr)
        : ImageButton(std::make_unique<Pub_CustomImageSkin>(), parent) {}
};
