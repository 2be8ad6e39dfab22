#include "platform/media/SyntheticCamera.h"

#include <QImage>
#include <QPainter>
#include <QVideoFrameFormat>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/media/MediaDefaults.h"
#include "platform/media/VideoFrameScaler.h"
#include "platform/media/YuvColour.h"

namespace media {

namespace {

int intervalMs(double fps) {
    return std::max(1, int(std::lround(1000.0 / fps)));
}

// Qt's own YUV 4:2:0 frames hold whole chroma rows and columns only for even sizes: at an odd
// height one chroma row is left out, and a frame one row high cannot be mapped at all. So the
// camera offers even sizes, the nearest at or above the request, as a camera offers the
// modes it has.
int evenSideFor(int requested) {
    const int side = std::clamp(requested, 2, VideoFrameScaler::kMaxSide);
    return side + (side & 1);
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
    const Mode chosen{evenSideFor(requested.width), evenSideFor(requested.height),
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
    deliverFrame(paintPattern());
}

// The picture is written in YUV 4:2:0, as a camera delivers it, so the encoder takes it as it
// is and a view converts only what it shows.
QVideoFrame SyntheticCamera::paintPattern() const {
    static constexpr std::array<QRgb, 7> kBars = {0xffc0c0c0, 0xffc0c000, 0xff00c0c0, 0xff00c000,
                                                  0xffc000c0, 0xffc00000, 0xff0000c0};
    QVideoFrame frame(QVideoFrameFormat(QSize(width(), height()), QVideoFrameFormat::Format_YUV420P));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    const int barCount = int(kBars.size());
    for (int i = 0; i < barCount; ++i) {
        const int left = i * width() / barCount;
        const int right = (i + 1) * width() / barCount;
        fillColumns(frame, left, right, QColor::fromRgb(kBars[i]));
    }
    const int barWidth = std::max(2, width() / 40);
    const int travel = std::max(1, width() - barWidth);
    const int barLeft = int(frameNumber_ * 4 % travel);
    fillColumns(frame, barLeft, barLeft + barWidth, Qt::white);
    // The frame number is drawn into the luma plane alone: dark text on its bar.
    QImage luma(frame.bits(0), width(), height(), frame.bytesPerLine(0), QImage::Format_Grayscale8);
    QPainter painter(&luma);
    painter.setPen(Qt::black);
    painter.drawText(luma.rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(frameNumber_));
    painter.end();
    frame.unmap();
    return frame;
}

// Fills the columns from left to right (exclusive) of every row with one colour, within the
// bytes mapped for each plane.
void SyntheticCamera::fillColumns(QVideoFrame& frame, int left, int right, const QColor& colour) {
    const YuvColour yuv = YuvColour::of(colour);
    const int values[] = {yuv.y, yuv.u, yuv.v};
    for (int plane = 0; plane < 3; ++plane) {
        const int shift = plane == 0 ? 0 : 1;
        const int stride = frame.bytesPerLine(plane);
        const int from = left >> shift;
        const int to =
            std::min({(right + shift) >> shift, (frame.width() + shift) >> shift, stride});
        const int rows = std::min((frame.height() + shift) >> shift,
                                  stride > 0 ? frame.mappedBytes(plane) / stride : 0);
        if (to <= from) continue;
        for (int y = 0; y < rows; ++y) {
            std::memset(frame.bits(plane) + y * frame.bytesPerLine(plane) + from, values[plane],
                        size_t(to - from));
        }
    }
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_SyntheticCamera.cpp"
