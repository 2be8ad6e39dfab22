/*
 * Describes an AVFrame as a VideoPlanes by copying pointers and strides, not pixels. A null frame
 * gives the default value, for which isValid() is false.
 */
#include "platform/media/VideoPlanes.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace media {

namespace {

AVPixelFormat withoutFullRange(AVPixelFormat format) {
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: return format;
    }
}

// An unspecified or unlisted matrix becomes BT.601, so the result always names one of six known
// YUV matrices.
AVColorSpace knownOrBt601(AVColorSpace matrix) {
    switch (matrix) {
    case AVCOL_SPC_BT709:
    case AVCOL_SPC_FCC:
    case AVCOL_SPC_SMPTE240M:
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return matrix;
    default: return AVCOL_SPC_BT470BG;
    }
}

}  // namespace

VideoPlanes VideoPlanes::of(const AVFrame* frame) {
    VideoPlanes planes;
    if (!frame) return planes;
    const auto format = AVPixelFormat(frame->format);
    planes.format = withoutFullRange(format);
    // Either sign is enough: YUVJ420P was changed to YUV420P and so differs from format, while a
    // frame already in YUV420P counts as full only if its color_range says so.
    planes.fullRange = planes.format != format || frame->color_range == AVCOL_RANGE_JPEG;
    planes.matrix = knownOrBt601(frame->colorspace);
    planes.width = frame->width;
    planes.height = frame->height;
    for (int i = 0; i < 4; ++i) {
        planes.data[i] = frame->data[i];
        planes.linesize[i] = frame->linesize[i];
    }
    return planes;
}

}  // namespace media
