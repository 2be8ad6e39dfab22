/*
 * Paints a four-colour test picture and hands pictures to the base camera as BGRX frames.
 */
#include "support/PatternCamera.h"

#include <QPainter>

#include "support/PatternFrames.h"

const QColor PatternCamera::TOP_LEFT(220, 30, 30);
const QColor PatternCamera::TOP_RIGHT(30, 200, 30);
const QColor PatternCamera::BOTTOM_LEFT(30, 30, 220);
const QColor PatternCamera::BOTTOM_RIGHT(240, 240, 240);

PatternCamera::PatternCamera(int width, int height, media::DevicePermission& permission)
    : Camera(0, QStringLiteral("Pattern"), permission) {
    initMode({width, height, 15});
}

QImage PatternCamera::quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // Halves round down and the right and bottom quadrants take the remainder: a width of 5 gives
    // 2 columns left and 3 right. The four fills thus cover the whole image, whose memory starts
    // uninitialised.
    const int w = width / 2;
    const int h = height / 2;
    painter.fillRect(0, 0, w, h, TOP_LEFT);
    painter.fillRect(w, 0, width - w, h, TOP_RIGHT);
    painter.fillRect(0, h, w, height - h, BOTTOM_LEFT);
    painter.fillRect(w, h, width - w, height - h, BOTTOM_RIGHT);
    return image;
}

void PatternCamera::push(const QImage& image) {
    deliverFrame(PatternFrames::of(QVideoFrameFormat::Format_BGRX8888, image));
}
