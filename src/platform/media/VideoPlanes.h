#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;

namespace media {

// A raw picture as libswscale reads it: its format, size, planes and how its samples encode
// colour. It points into memory it does not own, which must outlive it.
struct VideoPlanes {
    AVPixelFormat format = AV_PIX_FMT_NONE;
    int width = 0;
    int height = 0;
    const uint8_t* data[4] = {};
    int linesize[4] = {};
    // YUV samples span 0 to 255 rather than 16 to 235; RGB is always full.
    bool fullRange = false;
    // The matrix of YUV samples.
    AVColorSpace matrix = AVCOL_SPC_BT470BG;

    bool isValid() const { return format != AV_PIX_FMT_NONE && width > 0 && height > 0 && data[0]; }
    // A decoded picture. The decoders name full range by a format of its own (YUVJ); that is
    // told here as fullRange on the plain format, so the scaler sees one form.
    static VideoPlanes of(const AVFrame* frame);
};

}  // namespace media
