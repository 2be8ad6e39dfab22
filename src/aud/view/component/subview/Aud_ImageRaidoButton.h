#pragma once

#include "aud/view/component/skin/Aud_ImageRadioButtonSkin.h"
#include "room/view/kit/ImageRadioButton.h"

// The aud role's image radio button, drawn by Aud_ImageRadioButtonSkin.
class Aud_ImageRaidoButton : public room::ImageRadioButton {
    Q_OBJECT
public:
    explicit Aud_ImageRaidoButton(QWidget* parent = nullptr)
        : ImageRadioButton(std::make_unique<Aud_ImageRadioButtonSkin>(), parent) {}
};
