/*
 * Scales and converts pictures through one cached libswscale context. scale describes the job as a
 * Conversion and calls setUp only when there is no context or the job differs from the last one
 * set up, then converts the whole picture into the caller's planes. rgbImage makes a padded target
 * buffer for RGB output.
 */
#include "platform/media/ScalerContext.h"

#include <utility>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace media {

ScalerContext::~ScalerContext() {
    sws_freeContext(context_);
}

bool ScalerContext::scale(const VideoPlanes& from, AVPixelFormat to, const QSize& size, int flags,
                          uint8_t* const data[], const int linesize[]) {
    const Conversion conversion{from.width,     from.height, from.format,
                                from.fullRange, from.matrix, size.width(),
                                size.height(),  to,          flags};
    if (!(context_ && conversion == conversion_) && !setUp(conversion)) return false;
    return sws_scale(context_, from.data, from.linesize, 0, from.height, data, linesize) > 0;
}

QImage ScalerContext::rgbImage(const QSize& size) {
    if (size.isEmpty()) return {};
    // A width of 100 rounds up to 112 pixels, so a row takes 448 bytes; a width of 640 stays at
    // 2560 bytes.
    const qsizetype stride = ((qsizetype(size.width()) + 15) & ~qsizetype(15)) * 4;
    auto* data = static_cast<uchar*>(av_malloc(size_t(stride) * size_t(size.height())));
    if (!data) return {};
    // The image takes over the buffer, and av_free releases it with the last copy sharing it.
    return QImage(data, size.width(), size.height(), stride, QImage::Format_RGB32, av_free, data);
}

// The ranges are given before the context is initialised, since libswscale picks its path
// then: between equal YUV formats at one size it would copy, keeping the source's range.
bool ScalerContext::setUp(const Conversion& conversion) {
    sws_freeContext(context_);
    context_ = sws_alloc_context();
    if (!context_) return false;
    const std::pair<const char*, int64_t> options[] = {
        {"srcw", conversion.fromWidth},        {"srch", conversion.fromHeight},
        {"src_format", conversion.fromFormat}, {"src_range", conversion.fromFullRange},
        {"dstw", conversion.toWidth},          {"dsth", conversion.toHeight},
        {"dst_format", conversion.toFormat},   {"dst_range", 0},
        {"sws_flags", conversion.flags},
    };
    bool ok = true;
    for (const auto& [name, value] : options)
        ok = ok && av_opt_set_int(context_, name, value, 0) >= 0;
    if (!ok || sws_init_context(context_, nullptr, nullptr) < 0) {
        // With the context null, the next scale call sets up again, even if its conversion equals
        // the one still recorded from an earlier success.
        sws_freeContext(std::exchange(context_, nullptr));
        return false;
    }
    // The context starts with BT.601 both ways; only another source matrix needs telling.
    if (conversion.fromMatrix != AVCOL_SPC_BT470BG) {
        // The target stays limited-range BT.601. The last three values are neutral: brightness 0,
        // then contrast and saturation of 1.0 in 16.16 fixed point.
        sws_setColorspaceDetails(context_, sws_getCoefficients(conversion.fromMatrix),
                                 conversion.fromFullRange, sws_getCoefficients(SWS_CS_ITU601), 0, 0,
                                 1 << 16, 1 << 16);
    }
    conversion_ = conversion;
    return true;
}

}  // namespace media
