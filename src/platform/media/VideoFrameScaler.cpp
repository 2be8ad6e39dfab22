/*
 * Each public conversion describes its input as a VideoPlanes and ends in the private scale(),
 * which checks both sizes before context_ runs. Camera frames are mapped first, and Motion-JPEG
 * ones pass through a decoder that is created on the first such frame and then kept. Encoder
 * output goes into the caller's AVFrame, view output into a new QImage.
 */
#include "platform/media/VideoFrameScaler.h"

#include "platform/media/MappedVideoFrame.h"
#include "platform/media/MjpegDecoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace media {

namespace {

bool withinBounds(const QSize& size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= VideoFrameScaler::kMaxSide &&
           size.height() <= VideoFrameScaler::kMaxSide;
}

}  // namespace

VideoFrameScaler::VideoFrameScaler() = default;

// Defined here, where MjpegDecoder is complete, because unique_ptr needs the full type to delete
// it.
VideoFrameScaler::~VideoFrameScaler() = default;

// The returned planes only borrow their memory, so callers keep mapped alive until scaling has
// finished.
VideoPlanes VideoFrameScaler::planesOf(const MappedVideoFrame& mapped) {
    if (!mapped.isJpeg()) return mapped.planes();
    if (!jpeg_) jpeg_ = std::make_unique<MjpegDecoder>();
    return VideoPlanes::of(jpeg_->decode(mapped.bytes()));
}

bool VideoFrameScaler::toYuv420(const QVideoFrame& frame, AVFrame* picture) {
    const MappedVideoFrame mapped(frame);
    return mapped.isMapped() && intoYuv420(planesOf(mapped), picture);
}

bool VideoFrameScaler::toYuv420(const QImage& image, AVFrame* picture) {
    // This image must outlive the scaling, since planes borrows its pixels. A null image has width
    // 0 and is refused in scale().
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    VideoPlanes planes;
    planes.format = AV_PIX_FMT_RGB32;
    planes.width = rgb.width();
    planes.height = rgb.height();
    planes.data[0] = rgb.constBits();
    planes.linesize[0] = int(rgb.bytesPerLine());
    return intoYuv420(planes, picture);
}

bool VideoFrameScaler::intoYuv420(const VideoPlanes& from, AVFrame* picture) {
    // av_frame_make_writable() copies the buffers if another reference still holds them, so
    // writing never alters a picture someone else is reading.
    if (!picture || picture->format != AV_PIX_FMT_YUV420P || av_frame_make_writable(picture) < 0)
        return false;
    return scale(from, AV_PIX_FMT_YUV420P, {picture->width, picture->height}, SWS_BILINEAR,
                 picture->data, picture->linesize);
}

QImage VideoFrameScaler::toRgb(const QVideoFrame& frame, const QSize& size) {
    const MappedVideoFrame mapped(frame);
    if (!mapped.isMapped()) return {};
    return toRgb(planesOf(mapped), size);
}

QImage VideoFrameScaler::toRgb(const VideoPlanes& planes, const QSize& size) {
    // isEmpty() is also true when just one side is zero or less: 640x0 takes the source size.
    const QSize target = size.isEmpty() ? QSize(planes.width, planes.height) : size;
    if (!withinBounds(target)) return {};
    QImage image = ScalerContext::rgbImage(target);
    if (image.isNull()) return {};
    // Packed RGB has one plane, so the other three pointers and strides stay zero.
    uint8_t* const data[4] = {image.bits()};
    const int linesize[4] = {int(image.bytesPerLine())};
    if (!scale(planes, AV_PIX_FMT_RGB32, target, SWS_POINT, data, linesize)) return {};
    return image;
}

bool VideoFrameScaler::scale(const VideoPlanes& from, AVPixelFormat to, const QSize& size,
                             int flags, uint8_t* const data[], const int linesize[]) {
    if (!from.isValid() || !withinBounds({from.width, from.height}) || !withinBounds(size))
        return false;
    return context_.scale(from, to, size, flags, data, linesize);
}

}  // namespace media
