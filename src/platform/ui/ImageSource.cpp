/*
 * Resolves a path to a size and to pixmaps drawn on demand, with SVG files going through
 * QSvgRenderer and others through Qt's image readers. pixmap first asks isValid, which relies on
 * naturalSize, so an unreadable picture is turned away before any drawing.
 */
#include "platform/ui/ImageSource.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ui {

namespace {

bool isSvg(const QString& path) { return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive); }

}  // namespace

ImageSource ImageSource::embedded(const QString& role, const QString& name) {
    // The two-argument arg fills both places in one pass, so a percent sign in role is not taken
    // for a placeholder.
    return ImageSource(QStringLiteral(":/%1/imgs/%2.svg").arg(role, name));
}

bool ImageSource::isValid() const { return !naturalSize().isEmpty(); }

QSizeF ImageSource::naturalSize() const {
    if (path_.isEmpty() || !QFileInfo::exists(path_)) {
        return {};
    }
    static QHash<QString, QSizeF> sizes;
    if (auto it = sizes.constFind(path_); it != sizes.constEnd()) {
        return *it;
    }
    QSizeF size;
    if (isSvg(path_)) {
        QSvgRenderer renderer(path_);
        if (renderer.isValid()) size = renderer.viewBoxF().size();
    } else {
        size = QImageReader(path_).size();
    }
    // Sizes are remembered per path for the life of the process, including the empty size of an
    // existing file that cannot be read. A missing file returns earlier and is not remembered.
    sizes.insert(path_, size);
    return size;
}

QPixmap ImageSource::pixmap(const QSize& size) const {
    if (size.isEmpty() || !isValid()) {
        return {};
    }
    // The size is part of the key, as in ":/a/imgs/b.svg@40x20", so each size is drawn and cached
    // separately.
    const QString key = QStringLiteral("%1@%2x%3").arg(path_).arg(size.width()).arg(size.height());
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) {
        return cached;
    }
    QPixmap drawn(size);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isSvg(path_)) {
        QSvgRenderer(path_).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        // The picture is stretched to fill size; its proportions are not preserved here.
        painter.drawImage(QRect(QPoint(0, 0), size), QImage(path_));
    }
    painter.end();
    QPixmapCache::insert(key, drawn);
    return drawn;
}

}  // namespace ui
