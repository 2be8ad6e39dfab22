/*
 * Tells the user that registration failed and offers one button, whose click goes out as the
 * screen's own signal. The constructor does all the work, and the texts are fixed.
 */
#include "app/view/component/ConnectFailedView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/Scale.h"

// The label and button start without a parent; adding them to the column on content() gives them
// one, and with it an owner.
ConnectFailedView::ConnectFailedView(mvc::Facade* core, MediatorFactory makeMediator,
                                     QWidget* parent)
    : AppScreenView(core, std::move(makeMediator), parent),
      failedMessageLabel_(AppLook::label(QStringLiteral("FailedMessageLabel"), nullptr)),
      backToTopButton_(AppLook::button(QStringLiteral("BackToTopButton"),
                                       QStringLiteral("トップに戻る"), nullptr)) {
    setObjectName(QStringLiteral("ConnectFailedView"));
    showActionBar(TITLE);
    failedMessageLabel_->setText(
        QStringLiteral("ハンドル名の登録に失敗しました\nサーバーが混み合ってる可能性が有りますので。"
                       "時間を置いてやり直してください"));
    failedMessageLabel_->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(content());
    const int margin = ui::Scale::px(AppStyle::MARGIN) * 2;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(ui::Scale::px(AppStyle::MARGIN) * 2);
    column->addStretch(1);
    column->addWidget(failedMessageLabel_);
    column->addWidget(backToTopButton_);
    // The stretches of 1 above and 2 below split the spare height, so 300 spare pixels put 100
    // above the text and 200 under the button.
    column->addStretch(2);
    connect(backToTopButton_, &QPushButton::clicked, this,
            &ConnectFailedView::clickBackToTopButton);
}
