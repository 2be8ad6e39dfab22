#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;

namespace media {

// A raw picture as libswscale reads it: its format, size and planes. It points into memory
// it does not own, which must outlive it.
struct VideoPlanes {
    AVPixelFormat format = AV_PIX_FMT_NONE;
    int width = 0;
    int height = 0;
    const uint8_t* data[4] = {};
    int linesize[4] = {};

    bool isValid() const { return format != AV_PIX_FMT_NONE && width > 0 && height > 0 && data[0]; }
    // A decoded picture; full-range YUV is named as such, so the scaler keeps its levels.
    static VideoPlanes of(const AVFrame* frame);
};

}  // namespace media
