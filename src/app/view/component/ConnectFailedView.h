#pragma once

#include "app/view/component/AppScreenView.h"

class QLabel;

namespace ui {
class PillButton;
}

// Shown when the sign-in cannot reach the servers; its one button leads back to a fresh
// registration screen.
class ConnectFailedView : public AppScreenView {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("サーバーから切断されました");

    ConnectFailedView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    QLabel* failedMessageLabel() const { return failedMessageLabel_; }
    ui::PillButton* backToTopButton() const { return backToTopButton_; }

signals:
    void clickBackToTopButton();

private:
    QLabel* failedMessageLabel_;
    ui::PillButton* backToTopButton_;
};
