/*
 * Fills widgets with a flat colour and makes named widgets that start hidden.
 */
#include "room/view/RoomWidgets.h"

#include <QPalette>
#include <QWidget>

namespace room {

void RoomWidgets::fill(QWidget* widget, const QString& colour) {
    widget->setAutoFillBackground(true);
    // Auto-fill paints the palette's Window colour, so both settings are needed.
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, QColor(colour));
    widget->setPalette(p);
}

QWidget* RoomWidgets::placeholder(const QString& name, QWidget* parent, const QString& colour) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    // An empty colour leaves the widget without a fill of its own.
    if (!colour.isEmpty()) fill(widget, colour);
    widget->hide();
    return widget;
}

}  // namespace room
