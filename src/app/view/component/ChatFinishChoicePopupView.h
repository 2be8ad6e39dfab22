#pragma once

#include "app/view/component/ChoicePopupView.h"

// Asks whether to end the chat; four fifths of the record's width.
class ChatFinishChoicePopupView : public ChoicePopupView {
    Q_OBJECT
public:
    explicit ChatFinishChoicePopupView(QWidget* parent = nullptr);

protected:
    double widthFactor() const override { return 4.0 / 5.0; }
};
