#pragma once

#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>

// Camera frames in the pixel formats cameras deliver, made from a picture as a camera would
// capture it: RGB formats byte for byte, YUV ones through the BT.601 limited-range matrix,
// motion JPEG as a JPEG file.
class PatternFrames {
public:
    // Chroma is taken from the top-left pixel of each 2×2 block.
    static QVideoFrame of(QVideoFrameFormat::PixelFormat format, const QImage& picture);
};
