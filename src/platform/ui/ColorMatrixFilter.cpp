/*
 * Recolours a widget by reading back its rendered pixels, passing each through the matrix and
 * painting the result in their place. draw fetches the picture and hands it to apply, which can
 * also be called alone on an image and leaves its argument unchanged.
 */
#include "platform/ui/ColorMatrixFilter.h"

#include <QPainter>
#include <algorithm>

namespace ui {

namespace {

// Computes one output channel from the five coefficients of its row. Adding 0.5 before the cast
// rounds to nearest: alpha 255 under alphaMatrix(0.5) gives 127.5 and becomes 128. Results outside
// 0..255 are clamped, not wrapped.
int channel(const ColorMatrixFilter::Matrix& m, int row, qreal r, qreal g, qreal b, qreal a) {
    const qreal* k = &m[static_cast<size_t>(row) * 5];
    const qreal value = k[0] * r + k[1] * g + k[2] * b + k[3] * a + k[4];
    return std::clamp(static_cast<int>(value + 0.5), 0, 255);
}

}  // namespace

ColorMatrixFilter::ColorMatrixFilter(const Matrix& matrix, QObject* parent)
    : QGraphicsEffect(parent), matrix_(matrix) {}

ColorMatrixFilter::Matrix ColorMatrixFilter::alphaMatrix(qreal alpha) {
    return {1, 0, 0, 0, 0,  //
            0, 1, 0, 0, 0,  //
            0, 0, 1, 0, 0,  //
            0, 0, 0, alpha, 0};
}

QImage ColorMatrixFilter::apply(const QImage& source) const {
    // ARGB32 holds colours not premultiplied by alpha, so the matrix sees the true channel values.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const qreal r = qRed(p), g = qGreen(p), b = qBlue(p), a = qAlpha(p);
            line[x] = qRgba(channel(matrix_, 0, r, g, b, a), channel(matrix_, 1, r, g, b, a),
                            channel(matrix_, 2, r, g, b, a), channel(matrix_, 3, r, g, b, a));
        }
    }
    return image;
}

void ColorMatrixFilter::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, NoPad);
    if (source.isNull()) {
        return;
    }
    const QImage filtered = apply(source.toImage());
    painter->save();
    // The pixmap and offset are in device coordinates, so the painter's own transform must not be
    // applied a second time.
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, filtered);
    painter->restore();
}

}  // namespace ui
