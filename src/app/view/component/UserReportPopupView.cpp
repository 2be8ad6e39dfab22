/*
 * Switches a popup between two states: a text area with the yes and no buttons, or a message with
 * a close button. The constructor makes both blocks, passes them to the popup as its extra content
 * before build(), and ends in the input state. The state is not stored apart: isMessageState()
 * reads it from whether limitOver_ is hidden.
 */
#include "app/view/component/UserReportPopupView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"
#include "platform/ui/TextArea.h"

UserReportPopupView::UserReportPopupView(QWidget* parent)
    : ColorPopupView(true, parent),
      reportComment_(new ui::TextArea),
      limitOver_(new QWidget),
      limitOverText_(AppLook::label(QStringLiteral("comment_limit_over_text"), limitOver_,
                                    AppStyle::FONT_BODY, AppStyle::TEXT, true)) {
    setObjectName(QStringLiteral("UserReportPopupView"));
    reportComment_->setObjectName(QStringLiteral("report_comment"));
    reportComment_->setFont(AppLook::font(AppStyle::FONT_BODY));
    reportComment_->setMinimumHeight(ui::Scale::px(AppStyle::REPORT_INPUT_HEIGHT));
    reportComment_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: #FFFFFF; color: %1; border-radius: %2px; }")
            .arg(AppStyle::TEXT_DARK)
            .arg(ui::Scale::px(12)));

    limitOver_->setObjectName(QStringLiteral("report_comment_limit_over"));
    limitOverText_->setAlignment(Qt::AlignCenter);
    auto* close = AppLook::button(QStringLiteral("comment_limit_over_close_btn"),
                                  QStringLiteral("閉じる"), limitOver_, AppLook::Kind::Secondary);
    auto* limitLayout = new QVBoxLayout(limitOver_);
    limitLayout->setContentsMargins(0, 0, 0, 0);
    limitLayout->setSpacing(ui::Scale::px(AppStyle::GAP));
    limitLayout->addWidget(limitOverText_, 1);
    limitLayout->addWidget(close);
    // The tap is only passed on as clickClose; the message stays until showInputState() is called.
    connect(close, &QPushButton::clicked, this, &AppPopupView::clickClose);

    auto* extra = new QWidget;
    auto* stack = new QVBoxLayout(extra);
    stack->setContentsMargins(0, 0, 0, 0);
    // Both blocks have the same stretch, but a hidden widget takes no room in a layout, so the
    // visible one fills the space.
    stack->addWidget(reportComment_, 1);
    stack->addWidget(limitOver_, 1);
    setExtra(extra);
    build();
    // Neither block has been hidden so far; without this call the input and the message would
    // appear together.
    showInputState();
}

QString UserReportPopupView::reportText() const { return reportComment_->text(); }

// The text area is hidden but not cleared, so what the user typed is there again after
// showInputState().
void UserReportPopupView::showMessageState(const QString& message) {
    limitOverText_->setText(message);
    reportComment_->hide();
    yesButton()->hide();
    noButton()->hide();
    limitOver_->show();
}

void UserReportPopupView::showInputState() {
    limitOver_->hide();
    reportComment_->show();
    yesButton()->show();
    noButton()->show();
}

// Uses isHidden() and not isVisible(), which is also false while the popup itself is not on screen
// and would then report the wrong state.
bool UserReportPopupView::isMessageState() const { return !limitOver_->isHidden(); }
