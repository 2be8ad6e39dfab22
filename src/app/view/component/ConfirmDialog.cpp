/*
 * Shows a notice on a fixed-width panel with a single button that emits the inherited clickOk.
 * Each record sets the texts and the button's label.
 */
#include "app/view/component/ConfirmDialog.h"

#include <QLabel>

#include "app/view/AppStyle.h"
#include "app/view/component/DialogButton.h"
#include "platform/ui/Scale.h"

ConfirmDialog::ConfirmDialog(QWidget* parent) : AppPopupView(parent) {
    setObjectName(QStringLiteral("ConfirmDialog"));
    setPanelColor(AppStyle::SURFACE);
    setFixedWidth(ui::Scale::px(AppStyle::DIALOG_WIDTH));
    auto* ok = new DialogButton(QStringLiteral("ok_btn"), BTN_OK, this);
    okLabel_ = ok->label();
    layOut({ok});
    connect(ok, &QPushButton::clicked, this, &AppPopupView::clickOk);
}

void ConfirmDialog::applyData() {
    applyTexts();
    const QString ok = data().value(QStringLiteral("ok_btn")).toString();
    // Falling back to BTN_OK on every record keeps an earlier record's label from staying on the
    // button.
    okLabel_->setText(ok.isEmpty() ? BTN_OK : ok);
    adjustSize();
}
