#pragma once

#include <QSize>
#include <memory>

extern "C" {
#include <libavutil/frame.h>
}

// A writable YUV 4:2:0 picture of the given size, as the encoder fills one; null when it
// cannot be allocated.
struct FreeAvFrame {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using YuvPicture = std::unique_ptr<AVFrame, FreeAvFrame>;

inline YuvPicture yuv420Picture(QSize size) {
    YuvPicture picture(av_frame_alloc());
    if (!picture) return nullptr;
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = size.width();
    picture->height = size.height();
    if (av_frame_get_buffer(picture.get(), 0) < 0) return nullptr;
    return picture;
}
