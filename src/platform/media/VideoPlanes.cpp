#include "platform/media/VideoPlanes.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace media {

namespace {

AVPixelFormat withFullRange(AVPixelFormat format) {
    switch (format) {
    case AV_PIX_FMT_YUV420P: return AV_PIX_FMT_YUVJ420P;
    case AV_PIX_FMT_YUV422P: return AV_PIX_FMT_YUVJ422P;
    case AV_PIX_FMT_YUV444P: return AV_PIX_FMT_YUVJ444P;
    default: return format;
    }
}

}  // namespace

VideoPlanes VideoPlanes::of(const AVFrame* frame) {
    VideoPlanes planes;
    if (!frame) return planes;
    const auto format = AVPixelFormat(frame->format);
    planes.format = frame->color_range == AVCOL_RANGE_JPEG ? withFullRange(format) : format;
    planes.width = frame->width;
    planes.height = frame->height;
    for (int i = 0; i < 4; ++i) {
        planes.data[i] = frame->data[i];
        planes.linesize[i] = frame->linesize[i];
    }
    return planes;
}

}  // namespace media
