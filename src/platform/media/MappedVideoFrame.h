#pragma once

#include <QByteArrayView>
#include <QVideoFrame>

#include "platform/media/VideoPlanes.h"

namespace media {

// A camera frame mapped for reading while this lives. Read-only maps of one frame may be
// held on several threads at once; nothing here touches the frame's cached picture.
class MappedVideoFrame {
public:
    explicit MappedVideoFrame(const QVideoFrame& frame);
    ~MappedVideoFrame();
    MappedVideoFrame(const MappedVideoFrame&) = delete;
    MappedVideoFrame& operator=(const MappedVideoFrame&) = delete;

    bool isMapped() const { return mapped_; }
    bool isJpeg() const;
    // The compressed picture of a JPEG frame.
    QByteArrayView bytes() const;
    // The planes of a raw frame, each within the bytes mapped for it: rows a plane lacks are
    // left off the bottom of the picture. Invalid for a format the scaler cannot read or a
    // plane narrower than its row.
    VideoPlanes planes() const;

    static AVPixelFormat avFormatOf(QVideoFrameFormat::PixelFormat format);

private:
    static bool canMap(const QVideoFrame& frame);
    int heightWithinMappedBytes(AVPixelFormat format) const;

    QVideoFrame frame_;
    bool mapped_ = false;
};

}  // namespace media
