/*
 * Asks the picture for a pixmap of the widget's current size on each paint, and lets mouse events
 * pass through.
 */
#include "room/view/PointBG.h"

#include <QPainter>

namespace room {

PointBG::PointBG(const ui::ImageSource& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("PointBG"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PointBG::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_.pixmap(size()));
}

}  // namespace room
