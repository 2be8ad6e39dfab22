/*
 * Asks a question on a fixed-width panel and reports the answer through the inherited clickOk and
 * clickCancel. A record fills the texts and may relabel both buttons.
 */
#include "app/view/component/ChoiceDialog.h"

#include <QLabel>

#include "app/view/AppStyle.h"
#include "app/view/component/DialogButton.h"
#include "platform/ui/Scale.h"

ChoiceDialog::ChoiceDialog(QWidget* parent) : AppPopupView(parent) {
    setObjectName(QStringLiteral("ChoiceDialog"));
    setPanelColor(AppStyle::SURFACE);
    setFixedWidth(ui::Scale::px(AppStyle::DIALOG_WIDTH));
    auto* yes = new DialogButton(QStringLiteral("yes_btn"), QStringLiteral("はい"), this);
    auto* no = new DialogButton(QStringLiteral("no_btn"), QStringLiteral("いいえ"), this,
                                AppLook::Kind::Secondary);
    // Only the text labels are kept, as applyData changes nothing else on the buttons.
    yesLabel_ = yes->label();
    noLabel_ = no->label();
    // The list order is the order on screen: no on the left, yes on the right.
    layOut({no, yes});
    connect(yes, &QPushButton::clicked, this, &AppPopupView::clickOk);
    connect(no, &QPushButton::clicked, this, &AppPopupView::clickCancel);
}

void ChoiceDialog::applyData() {
    applyTexts();
    DialogButton::applyLabel(yesLabel_, data().value(QStringLiteral("yes_btn")));
    DialogButton::applyLabel(noLabel_, data().value(QStringLiteral("no_btn")));
    // Runs after the texts are set, because their length decides the height.
    adjustSize();
}
