#include "platform/media/MappedVideoFrame.h"

#include <algorithm>
#include <utility>

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

namespace media {

namespace {

using Format = QVideoFrameFormat;

// Qt names a frame's matrix and range apart, except that its Adobe RGB means full-range
// BT.601, as JPEG pictures are.
bool isFullRange(const Format& format) {
    return format.colorRange() == Format::ColorRange_Full ||
           format.colorSpace() == Format::ColorSpace_AdobeRgb;
}

AVColorSpace matrixOf(const Format& format) {
    switch (format.colorSpace()) {
    case Format::ColorSpace_BT709: return AVCOL_SPC_BT709;
    case Format::ColorSpace_BT2020: return AVCOL_SPC_BT2020_NCL;
    default: return AVCOL_SPC_BT470BG;
    }
}

}  // namespace

MappedVideoFrame::MappedVideoFrame(const QVideoFrame& frame) : frame_(frame) {
    mapped_ = canMap(frame_) && frame_.map(QVideoFrame::ReadOnly);
}

MappedVideoFrame::~MappedVideoFrame() {
    if (mapped_) frame_.unmap();
}

// Only formats read here are mapped. Qt maps a one-row 4:2:0 frame by dividing by its chroma
// height, which is zero.
bool MappedVideoFrame::canMap(const QVideoFrame& frame) {
    if (!frame.isValid()) return false;
    const Format::PixelFormat format = frame.pixelFormat();
    if (format == Format::Format_Jpeg) return true;
    const AVPixelFormat av = avFormatOf(format);
    return av != AV_PIX_FMT_NONE && (av != AV_PIX_FMT_YUV420P || frame.height() >= 2);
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

// The rows of the picture every plane holds whole in its mapped bytes; 0 when a plane is
// narrower than its row or missing. Qt sizes its own frames of odd height with a chroma row
// short, and YUV 4:2:2 ones as 4:2:0.
int MappedVideoFrame::heightWithinMappedBytes(AVPixelFormat format) const {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    int rowBytes[4] = {};
    if (!desc || av_image_fill_linesizes(rowBytes, format, frame_.width()) < 0) return 0;
    if (frame_.planeCount() != av_pix_fmt_count_planes(format)) return 0;
    int height = frame_.height();
    for (int i = 0; i < frame_.planeCount(); ++i) {
        const qint64 stride = frame_.bytesPerLine(i);
        const qint64 bytes = frame_.mappedBytes(i);
        if (!frame_.bits(i) || stride < rowBytes[i] || bytes < rowBytes[i]) return 0;
        const qint64 rows = (bytes - rowBytes[i]) / std::max<qint64>(stride, 1) + 1;
        const int shift = i == 1 || i == 2 ? desc->log2_chroma_h : 0;
        height = int(std::min<qint64>(height, rows << shift));
    }
    return height;
}

VideoPlanes MappedVideoFrame::planes() const {
    VideoPlanes planes;
    if (!mapped_ || isJpeg()) return planes;
    const AVPixelFormat format = avFormatOf(frame_.pixelFormat());
    const int height = heightWithinMappedBytes(format);
    if (height < 1) return planes;
    planes.format = format;
    planes.width = frame_.width();
    planes.height = height;
    planes.fullRange = isFullRange(frame_.surfaceFormat());
    planes.matrix = matrixOf(frame_.surfaceFormat());
    for (int i = 0; i < frame_.planeCount(); ++i) {
        planes.data[i] = frame_.bits(i);
        planes.linesize[i] = frame_.bytesPerLine(i);
    }
    // YV12 is 4:2:0 with its V plane first.
    if (frame_.pixelFormat() == QVideoFrameFormat::Format_YV12) {
        std::swap(planes.data[1], planes.data[2]);
        std::swap(planes.linesize[1], planes.linesize[2]);
    }
    return planes;
}

}  // namespace media
