/*
 * Picks a picture by DPI once, then on each paint fills the widget with black and renders the
 * picture at its fitted size.
 */
#include "shell/SplashScreenView.h"

#include <QPainter>

#include "shell/SvgPicture.h"

namespace shell {

SplashScreenView::SplashScreenView(int dpi, QWidget* parent)
    : QWidget(parent), picture_(pictureFor(dpi)) {}

QString SplashScreenView::pictureFor(int dpi) {
    return dpi < DPI_THRESHOLD ? PICTURE_320 : PICTURE_640;
}

// A 100x200 picture in a 300x300 area at the origin becomes 150x300 with its left edge at 75. An
// empty picture size has no proportions to keep, so the whole area is returned.
QRect SplashScreenView::letterbox(const QSize& picture, const QRect& area) {
    if (picture.isEmpty()) {
        return area;
    }
    const QSize fitted = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(area.center());
    return target;
}

void SplashScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRect target = letterbox(SvgPicture::naturalSize(picture_), rect());
    painter.drawPixmap(target, SvgPicture::render(picture_, target.size()));
}

}  // namespace shell
