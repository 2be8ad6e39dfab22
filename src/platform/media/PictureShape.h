#pragma once

#include <QImage>
#include <QSize>

namespace media {

// How a view wants its pictures made, so that it paints them as a plain copy: the size in
// device pixels before the turn (empty keeps the source's own), the device pixel ratio they
// carry, and the quarter turn they come turned by.
struct PictureShape {
    QSize size;
    qreal pixelRatio = 1;
    int turn = 0;

    // turn in degrees, held within a whole turn; anything but a multiple of 90 is not turned.
    static PictureShape of(const QSize& size, qreal pixelRatio, int turn);
    // A picture made at size, turned and marked with the ratio; null stays null.
    QImage finished(QImage picture) const;
    bool operator==(const PictureShape&) const = default;
};

}  // namespace media
