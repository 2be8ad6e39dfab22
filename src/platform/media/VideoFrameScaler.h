#pragma once

#include <QImage>
#include <QSize>
#include <QVideoFrame>
#include <memory>

#include "platform/media/ScalerContext.h"
#include "platform/media/VideoPlanes.h"

struct AVFrame;

namespace media {

class MappedVideoFrame;
class MjpegDecoder;

// Turns camera frames and decoded pictures into what one consumer needs with libswscale,
// straight from their own pixel format, range and matrix in one pass: YUV 4:2:0 for an
// encoder, RGB at the painted size for a view. Motion-JPEG frames are decoded first. It keeps its
// scaler between frames and runs on its owner's thread; each consumer has its own, so no two
// threads share one.
class VideoFrameScaler {
public:
    // Larger pictures are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

    VideoFrameScaler();
    ~VideoFrameScaler();
    VideoFrameScaler(const VideoFrameScaler&) = delete;
    VideoFrameScaler& operator=(const VideoFrameScaler&) = delete;

    // Fills a writable YUV 4:2:0 picture at its own size.
    bool toYuv420(const QVideoFrame& frame, AVFrame* picture);
    bool toYuv420(const QImage& image, AVFrame* picture);
    // An RGB32 picture of the given size, the frame's own when size is empty; null on failure.
    // Scaled without smoothing, as a plain blit would paint it: a view shown small reads only
    // the source pixels it shows.
    QImage toRgb(const QVideoFrame& frame, const QSize& size);
    QImage toRgb(const VideoPlanes& planes, const QSize& size);

private:
    VideoPlanes planesOf(const MappedVideoFrame& mapped);
    bool intoYuv420(const VideoPlanes& from, AVFrame* picture);
    bool scale(const VideoPlanes& from, AVPixelFormat to, const QSize& size, int flags,
               uint8_t* const data[], const int linesize[]);

    ScalerContext context_;
    std::unique_ptr<MjpegDecoder> jpeg_;
};

}  // namespace media
