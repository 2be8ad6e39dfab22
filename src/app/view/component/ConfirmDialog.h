#pragma once

#include "app/view/component/AppPopupView.h"

// A centred notice with one button (the error, no-handle and connect-error dialogs).
class ConfirmDialog : public AppPopupView {
    Q_OBJECT
public:
    static inline const QString BTN_OK = QStringLiteral("OK");

    explicit ConfirmDialog(QWidget* parent = nullptr);

protected:
    void applyData() override;

private:
    QLabel* okLabel_;
};
