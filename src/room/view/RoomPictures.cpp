/*
 * Builds resource paths for each role's SVG pictures and paints such a picture stretched to a
 * target rectangle.
 */
#include "room/view/RoomPictures.h"

#include <QPainter>
#include <QSvgRenderer>

static void initDevicePictures() {
    // Stays outside the namespace, where the macro's declaration would not link.
    Q_INIT_RESOURCE(pub_devices);
}

namespace room {

QString RoomPictures::pub(QStringView name) {
    return resource(u"pub", name);
}

QString RoomPictures::aud(QStringView name) {
    return resource(u"aud", name);
}

void RoomPictures::paint(QPainter& painter, const QRect& target, const QString& resource) {
    QSvgRenderer renderer(resource);
    renderer.render(&painter, target);
}

QString RoomPictures::resource(QStringView role, QStringView name) {
    // Registers the resource on the first path request only.
    static const bool registered = (initDevicePictures(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/%1/imgs/%2.svg").arg(role, name);
}

}  // namespace room
