/*
 * Draws a button's text in a child label laid over it, so that the text can be found and changed
 * as a widget of its own.
 */
#include "app/view/component/DialogButton.h"

#include <QLabel>

#include "app/view/AppStyle.h"

// The button's own text stays empty, or it would be painted under the label. Change the text
// through the label, not through setText on the button.
DialogButton::DialogButton(const QString& name, const QString& text, QWidget* parent,
                           AppLook::Kind kind)
    : PillButton(QString(), parent),
      label_(AppLook::label(name + QStringLiteral("_label"), this, AppStyle::FONT_BODY,
                            AppStyle::TEXT, true)) {
    setObjectName(name);
    AppLook::style(this, kind);
    label_->setText(text);
    label_->setAlignment(Qt::AlignCenter);
    // Lets mouse events pass through the label, which covers the whole button, to the button
    // itself.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DialogButton::applyLabel(QLabel* label, const QVariant& text) {
    if (label && !text.toString().isEmpty()) label->setText(text.toString());
}

void DialogButton::resizeEvent(QResizeEvent* event) {
    PillButton::resizeEvent(event);
    // No layout manages the label, so it is stretched over the button on each resize.
    label_->setGeometry(rect());
}
