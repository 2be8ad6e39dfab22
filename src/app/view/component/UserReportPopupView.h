#pragma once

#include "app/view/component/ColorPopupView.h"

namespace ui {
class TextArea;
}

// Asks for the reason of a report. Its message state replaces the input and buttons with an
// inline message (a limit or the server's refusal) and a button back to the input.
class UserReportPopupView : public ColorPopupView {
    Q_OBJECT
public:
    explicit UserReportPopupView(QWidget* parent = nullptr);

    ui::TextArea* reportComment() const { return reportComment_; }
    QString reportText() const;
    void showMessageState(const QString& message);
    void showInputState();
    bool isMessageState() const;

private:
    ui::TextArea* reportComment_;
    QWidget* limitOver_;
    QLabel* limitOverText_;
};
