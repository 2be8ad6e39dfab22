#pragma once

#include "pub/view/component/skin/Pub_ImageRadioButtonSkin.h"
#include "room/view/kit/ImageRadioButton.h"

// The pub role's image radio button, drawn by Pub_ImageRadioButtonSkin.
class Pub_ImageRaidoButton : public room::ImageRadioButton {
    Q_OBJECT
public:
    explicit Pub_ImageRaidoButton(QWidget* parent = nullptr)
        : ImageRadioButton(std::make_unique<Pub_ImageRadioButtonSkin>(), parent) {}
};
