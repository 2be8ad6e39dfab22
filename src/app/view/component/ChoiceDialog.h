#pragma once

#include "app/view/component/AppPopupView.h"

// A centred question with two buttons (the incoming-call dialog).
class ChoiceDialog : public AppPopupView {
    Q_OBJECT
public:
    explicit ChoiceDialog(QWidget* parent = nullptr);

protected:
    void applyData() override;

private:
    QLabel* yesLabel_;
    QLabel* noLabel_;
};
