#include "platform/media/MappedVideoFrame.h"

#include <utility>

namespace media {

MappedVideoFrame::MappedVideoFrame(const QVideoFrame& frame) : frame_(frame) {
    mapped_ = frame_.isValid() && frame_.map(QVideoFrame::ReadOnly);
}

MappedVideoFrame::~MappedVideoFrame() {
    if (mapped_) frame_.unmap();
}

bool MappedVideoFrame::isJpeg() const {
    return frame_.pixelFormat() == QVideoFrameFormat::Format_Jpeg;
}

QByteArrayView MappedVideoFrame::bytes() const {
    if (!mapped_) return {};
    return {frame_.bits(0), frame_.mappedBytes(0)};
}

// Formats are named by their bytes in memory on both sides. Camera pictures are opaque, so
// an alpha byte is read as padding.
AVPixelFormat MappedVideoFrame::avFormatOf(QVideoFrameFormat::PixelFormat format) {
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_ARGB8888:
    case F::Format_ARGB8888_Premultiplied:
    case F::Format_XRGB8888: return AV_PIX_FMT_0RGB;
    case F::Format_BGRA8888:
    case F::Format_BGRA8888_Premultiplied:
    case F::Format_BGRX8888: return AV_PIX_FMT_BGR0;
    case F::Format_ABGR8888:
    case F::Format_XBGR8888: return AV_PIX_FMT_0BGR;
    case F::Format_RGBA8888:
    case F::Format_RGBX8888: return AV_PIX_FMT_RGB0;
    case F::Format_YUV420P:
    case F::Format_YV12: return AV_PIX_FMT_YUV420P;
    case F::Format_YUV422P: return AV_PIX_FMT_YUV422P;
    case F::Format_UYVY: return AV_PIX_FMT_UYVY422;
    case F::Format_YUYV: return AV_PIX_FMT_YUYV422;
    case F::Format_NV12: return AV_PIX_FMT_NV12;
    case F::Format_NV21: return AV_PIX_FMT_NV21;
    case F::Format_Y8: return AV_PIX_FMT_GRAY8;
    default: return AV_PIX_FMT_NONE;
    }
}

VideoPlanes MappedVideoFrame::planes() const {
    VideoPlanes planes;
    if (!mapped_ || isJpeg()) return planes;
    const int count = frame_.planeCount();
    if (count < 1 || count > 4) return planes;
    planes.format = avFormatOf(frame_.pixelFormat());
    planes.width = frame_.width();
    planes.height = frame_.height();
    for (int i = 0; i < count; ++i) {
        planes.data[i] = frame_.bits(i);
        planes.linesize[i] = frame_.bytesPerLine(i);
        if (!planes.data[i]) return {};
    }
    // YV12 is 4:2:0 with its V plane first.
    if (frame_.pixelFormat() == QVideoFrameFormat::Format_YV12) {
        std::swap(planes.data[1], planes.data[2]);
        std::swap(planes.linesize[1], planes.linesize[2]);
    }
    return planes;
}

}  // namespace media
