/*
 * Declares the header button whose mediator handles the present popup.
 */
#pragma once

#include "aud/view/component/subview/Aud_ImageButton.h"

// Opens the present popup.
class Aud_PresentButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_PresentButton(QWidget* parent = nullptr);
};
