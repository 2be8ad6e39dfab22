/*
 * Keeps just the resource name and loads the picture anew at every paint; an empty name or invalid
 * picture draws nothing.
 */
#include "platform/ui/SvgImageView.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

void SvgImageView::setSource(const QString& resource) {
    source_ = resource;
    update();
}

void SvgImageView::paintEvent(QPaintEvent*) {
    if (source_.isEmpty()) return;
    QSvgRenderer renderer(source_);
    if (!renderer.isValid()) return;
    QSizeF size = renderer.defaultSize();
    // A 100 x 50 picture in a 200 x 200 widget grows to 200 x 100 and starts at y = 50.
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2,
                        size.width(), size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
}

}  // namespace ui
