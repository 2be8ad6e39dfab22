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
    // A frame in Qt's own buffer whose every plane repeats its bytes, in memory order, as far
    // as the plane is mapped. A frame Qt cannot map is left unfilled.
    static QVideoFrame filled(const QVideoFrameFormat& format, const QList<QByteArray>& planes);
};
