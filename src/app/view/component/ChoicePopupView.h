#pragma once

#include "app/view/component/ColorPopupView.h"

// A coloured question with two buttons (the invite and block popups).
class ChoicePopupView : public ColorPopupView {
    Q_OBJECT
public:
    explicit ChoicePopupView(QWidget* parent = nullptr);
};
