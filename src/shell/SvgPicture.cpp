/*
 * Renders SVG resources onto transparent pixmaps, parsing the resource anew on each call.
 */
#include "shell/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shell {

QPixmap SvgPicture::render(const QString& resource, const QSize& pixelSize) {
    QPixmap pixmap(pixelSize);
    // A new pixmap's pixels are uninitialised until filled.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QSize SvgPicture::naturalSize(const QString& resource) {
    return QSvgRenderer(resource).defaultSize();
}

}  // namespace shell
