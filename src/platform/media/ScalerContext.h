#pragma once

#include <QImage>
#include <QSize>

#include "platform/media/VideoPlanes.h"

struct SwsContext;

namespace media {

// One libswscale context, set up again only when the conversion changes: the source's size,
// format, range or matrix, or the target's size or format. A YUV target is limited-range
// BT.601, as the stream says it carries.
class ScalerContext {
public:
    ScalerContext() = default;
    ~ScalerContext();
    ScalerContext(const ScalerContext&) = delete;
    ScalerContext& operator=(const ScalerContext&) = delete;

    bool scale(const VideoPlanes& from, AVPixelFormat to, const QSize& size, int flags,
               uint8_t* const data[], const int linesize[]);
    // An RGB32 image to scale into, its rows padded to whole steps of 16 pixels: converting
    // YUV to RGB at one size, libswscale writes the last row in such steps, past the end of an
    // image of another width. Null when it cannot be allocated.
    static QImage rgbImage(const QSize& size);

private:
    struct Conversion {
        int fromWidth = 0;
        int fromHeight = 0;
        AVPixelFormat fromFormat = AV_PIX_FMT_NONE;
        bool fromFullRange = false;
        AVColorSpace fromMatrix = AVCOL_SPC_BT470BG;
        int toWidth = 0;
        int toHeight = 0;
        AVPixelFormat toFormat = AV_PIX_FMT_NONE;
        int flags = 0;
        bool operator==(const Conversion&) const = default;
    };
    bool setUp(const Conversion& conversion);

    SwsContext* context_ = nullptr;
    Conversion conversion_;
};

}  // namespace media
