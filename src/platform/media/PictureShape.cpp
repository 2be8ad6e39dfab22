/*
 * Normalises a requested picture shape and applies its turn and pixel ratio to a finished image.
 */
#include "platform/media/PictureShape.h"

#include <QTransform>

namespace media {

PictureShape PictureShape::of(const QSize& size, qreal pixelRatio, int turn) {
    // 450 becomes 90, -90 stays -90 and 45 becomes 0.
    return {size, pixelRatio, turn % 90 == 0 ? turn % 360 : 0};
}

QImage PictureShape::finished(QImage picture) const {
    if (picture.isNull()) return picture;
    if (turn != 0) picture = picture.transformed(QTransform().rotate(turn));
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

}  // namespace media
