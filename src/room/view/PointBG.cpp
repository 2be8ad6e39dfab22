#include "room/view/PointBG.h"

#include <QPainter>
#include <QSvgRenderer>

namespace room {

PointBG::PointBG(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("PointBG"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PointBG::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QSvgRenderer(picture_).render(&painter, rect());
}

}  // namespace room
