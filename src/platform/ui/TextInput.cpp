/*
 * Signals focus changes after the base class has handled them, and applies a text colour through
 * the palette while keeping the string as it was given.
 */
#include "platform/ui/TextInput.h"

#include <QPalette>

namespace ui {

TextInput::TextInput(QWidget* parent) : QLineEdit(parent) {}

void TextInput::setTextColor(const QString& color) {
    textColor_ = color;
    QPalette p = palette();
    // Colours may come as "0xRRGGBB" as well as "#RRGGBB".
    QString name = color;
    // QColor does not read the 0x form, so "0xFF8800" becomes "#FF8800".
    if (name.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) name = u'#' + name.mid(2);
    p.setColor(QPalette::Text, QColor(name));
    setPalette(p);
}

void TextInput::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit focusIn();
}

void TextInput::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusOut();
}

}  // namespace ui
