/*
 * Sets up a scroll area that resizes its content and is moved by dragging. Both bars are hidden,
 * yet the vertical one still holds the position that the distance and end calls use.
 */
#include "platform/ui/Scroller.h"

#include <QScrollBar>

#include "platform/ui/TouchDrag.h"

namespace ui {

Scroller::Scroller(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolled by dragging, as on a touch screen.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TouchDrag::enable(this);
}

void Scroller::setContent(QWidget* content) { setWidget(content); }

int Scroller::remainingScrollDistance() const {
    const QScrollBar* bar = verticalScrollBar();
    // With a maximum of 900 and a value of 650, 250 remain.
    return bar->maximum() - bar->value();
}

void Scroller::scrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

}  // namespace ui
