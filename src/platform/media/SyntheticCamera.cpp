#include "platform/media/SyntheticCamera.h"

#include <QPainter>
#include <QVideoFrameFormat>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/media/MediaDefaults.h"

namespace media {

namespace {

int intervalMs(double fps) {
    return std::max(1, int(std::lround(1000.0 / fps)));
}

}  // namespace

SyntheticCamera::SyntheticCamera(int index, QString name, DevicePermission& permission,
                                 QObject* parent)
    : Camera(index, std::move(name), permission, parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs(fps()));
    connect(&timer_, &QTimer::timeout, this, &SyntheticCamera::produceFrame);
}

Camera::Mode SyntheticCamera::applyMode(const Mode& requested, bool) {
    const Mode chosen{requested.width, requested.height,
                      std::min(requested.fps, MediaDefaults::kCameraMaxFps)};
    timer_.setInterval(intervalMs(chosen.fps));
    return chosen;
}

void SyntheticCamera::startCapture() {
    timer_.start();
}

void SyntheticCamera::stopCapture() {
    timer_.stop();
}

void SyntheticCamera::produceFrame() {
    if (muted()) return;
    ++frameNumber_;
    deliverFrame(toVideoFrame(paintPattern()));
}

QImage SyntheticCamera::paintPattern() const {
    static constexpr std::array<QRgb, 7> kBars = {0xffc0c0c0, 0xffc0c000, 0xff00c0c0, 0xff00c000,
                                                  0xffc000c0, 0xffc00000, 0xff0000c0};
    QImage image(width(), height(), QImage::Format_RGB32);
    QPainter painter(&image);
    const int barCount = int(kBars.size());
    for (int i = 0; i < barCount; ++i) {
        const int left = i * width() / barCount;
        const int right = (i + 1) * width() / barCount;
        painter.fillRect(left, 0, right - left, height(), QColor::fromRgb(kBars[i]));
    }
    const int barWidth = std::max(2, width() / 40);
    const int travel = std::max(1, width() - barWidth);
    painter.fillRect(int(frameNumber_ * 4 % travel), 0, barWidth, height(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(image.rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(frameNumber_));
    return image;
}

QVideoFrame SyntheticCamera::toVideoFrame(const QImage& image) {
    const auto pixelFormat = QVideoFrameFormat::pixelFormatFromImageFormat(image.format());
    QVideoFrame frame(QVideoFrameFormat(image.size(), pixelFormat));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    const int rowBytes = std::min<int>(image.bytesPerLine(), frame.bytesPerLine(0));
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), rowBytes);
    }
    frame.unmap();
    return frame;
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_SyntheticCamera.cpp"
