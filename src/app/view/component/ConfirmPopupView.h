#pragma once

#include "app/view/component/ColorPopupView.h"

// A coloured notice with one button (the calling, calling-stopped and report-thanks popups).
class ConfirmPopupView : public ColorPopupView {
    Q_OBJECT
public:
    explicit ConfirmPopupView(QWidget* parent = nullptr);
};
