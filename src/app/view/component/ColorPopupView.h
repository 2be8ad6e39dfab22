#pragma once

#include "app/view/component/AppPopupView.h"

// A popup whose background colour, width and height come from its record, with one button or
// two.
class ColorPopupView : public AppPopupView {
    Q_OBJECT
public:
    ColorPopupView(bool withCancel, QWidget* parent = nullptr);

    QWidget* background() const { return background_; }
    ui::PillButton* yesButton() const { return yes_; }
    ui::PillButton* noButton() const { return no_; }

protected:
    void applyData() override;
    void resizeEvent(QResizeEvent* event) override;
    // The share of the record's width the popup takes.
    virtual double widthFactor() const { return 1.0; }
    // What sits between the message and the buttons (the report input); none by default.
    void setExtra(QWidget* extra) { extra_ = extra; }
    void build();

private:
    QWidget* background_;
    ui::PillButton* yes_;
    ui::PillButton* no_ = nullptr;
    QWidget* extra_ = nullptr;
};
