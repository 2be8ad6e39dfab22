/*
 * Turns focus events into signals, sent after the base class has handled the event, so listeners
 * run last.
 */
#include "platform/ui/TextArea.h"

namespace ui {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {}

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit focusIn();
}

void TextArea::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit focusOut();
}

}  // namespace ui
