/*
 * Draws one picture as three horizontal bands, of which only the middle one stretches with the
 * widget's height.
 */
#include "room/view/BalloonBackground.h"

#include <QPainter>

#include "platform/ui/Scale.h"

namespace room {

BalloonBackground::BalloonBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BalloonBackground::setSource(const ui::ImageSource& source) {
    source_ = source;
    update();
}

void BalloonBackground::paintEvent(QPaintEvent*) {
    const QSizeF natural = source_.naturalSize();
    // Nothing is drawn until a source with a size is set; this also keeps a zero width out of the
    // division below.
    if (natural.isEmpty() || width() <= 0) return;
    // The picture at this width; its bands scale with the width, not with the height.
    const qreal scale = width() / natural.width();
    const QPixmap picture = source_.pixmap(QSize(width(), qRound(natural.height() * scale)));
    const int ratio = qRound(picture.devicePixelRatio());
    // With bands of 32 and 56, a height of 200 leaves 32 to 144 for the middle. A height of 60
    // gives 30 and 30, so the bands meet but never overlap.
    const int top = qMin(ui::Scale::px(FIXED_TOP), height() / 2);
    const int bottom = qMin(ui::Scale::px(FIXED_BOTTOM), height() - top);
    const int pictureHeight = picture.height() / ratio;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source rows are multiplied by the ratio because drawPixmap takes the source rectangle in the
    // pixmap's own pixels.
    auto band = [&](int fromY, int toY, int srcFrom, int srcTo) {
        painter.drawPixmap(QRect(0, fromY, width(), toY - fromY), picture,
                           QRect(0, srcFrom * ratio, picture.width(), (srcTo - srcFrom) * ratio));
    };
    band(0, top, 0, top);
    band(top, height() - bottom, top, pictureHeight - bottom);
    band(height() - bottom, height(), pictureHeight - bottom, pictureHeight);
}

}  // namespace room
