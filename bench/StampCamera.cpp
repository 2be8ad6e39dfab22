/*
 * Produces pictures on a timer, paints a 16-bit frame number into each and remembers when it was
 * made. readStamp gets the number back from a received picture, and capturedAt then gives the time
 * to compare with nowMs.
 */
#include "StampCamera.h"

#include <QPainter>
#include <QVideoFrameFormat>
#include <cmath>
#include <cstring>

namespace bench {

StampCamera::StampCamera(media::DevicePermission& permission)
    : Camera(0, QStringLiteral("Stamp"), permission) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StampCamera::produce);
}

qint64 StampCamera::nowMs() {
    // One static clock serves every caller, so times taken in different places can be subtracted.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

media::Camera::Mode StampCamera::applyMode(const Mode& requested, bool) {
    // Rounded to whole milliseconds: 15 frames a second gives 67 ms.
    timer_.setInterval(std::max(1, int(std::lround(1000.0 / requested.fps))));
    return requested;
}

void StampCamera::produce() {
    // Wraps after 65535 to 0, where new times replace the old ones in captured_.
    const int number = number_++ & ((1 << kBits) - 1);
    QImage image(width(), height(), QImage::Format_RGB32);
    image.fill(QColor(90, 90, 90));
    QPainter painter(&image);
    for (int bit = 0; bit < kBits; ++bit) {
        const QColor colour = (number >> bit) & 1 ? Qt::white : Qt::black;
        // Two rows of eight blocks, lowest bit first: bit 9 is painted at x 32, y 32.
        painter.fillRect((bit % 8) * kBlock, (bit / 8) * kBlock, kBlock, kBlock, colour);
    }
    painter.end();
    QVideoFrame frame(QVideoFrameFormat(
        image.size(), QVideoFrameFormat::pixelFormatFromImageFormat(image.format())));
    if (!frame.map(QVideoFrame::WriteOnly)) return;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y),
                    size_t(std::min<qsizetype>(image.bytesPerLine(), frame.bytesPerLine(0))));
    }
    frame.unmap();
    // Stored before delivery, so the time is known by the time a receiver reads the stamp.
    captured_.insert(number, nowMs());
    deliverFrame(frame);
}

int StampCamera::readStamp(const QImage& image) {
    if (image.width() < 8 * kBlock || image.height() < 2 * kBlock) return -1;
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const QRgb centre =
            image.pixel((bit % 8) * kBlock + kBlock / 2, (bit / 8) * kBlock + kBlock / 2);
        // Sampling the block's centre keeps clear of edges blurred by coding.
        if (qGray(centre) > 128) number |= 1 << bit;
    }
    return number;
}

}  // namespace bench
