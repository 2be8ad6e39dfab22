#pragma once

#include "app/view/component/ConfirmPopupView.h"

// Tells that the chat has ended; four fifths of the record's width.
class ChatFinishConfirmPopupView : public ConfirmPopupView {
    Q_OBJECT
public:
    explicit ChatFinishConfirmPopupView(QWidget* parent = nullptr);

protected:
    double widthFactor() const override { return 4.0 / 5.0; }
};
