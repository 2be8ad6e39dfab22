/*
 * Builds video frames with known contents. Both entry points create a frame, map it for writing,
 * fill its planes and unmap it before returning; of() picks a writer by pixel format, while
 * filled() repeats given bytes. The writers work straight on mapped memory, so they must run
 * between map() and unmap().
 */
#include "support/PatternFrames.h"

#include "platform/media/YuvColour.h"

#include <QBuffer>
#include <cstring>

namespace {

using Format = QVideoFrameFormat;

// Goes row by row because image and frame may pad their rows differently; the smaller stride
// bounds each copy.
void copyRows(QVideoFrame& frame, const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y),
                    size_t(std::min<qsizetype>(image.bytesPerLine(), frame.bytesPerLine(0))));
    }
}

void writeJpeg(QVideoFrame& frame, const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    // The frame's buffer has a size of its own, so the bytes after the JPEG are zeroed and the
    // copy never runs past the mapped room.
    const int room = frame.mappedBytes(0);
    std::memset(frame.bits(0), 0, size_t(room));
    std::memcpy(frame.bits(0), jpeg.constData(), size_t(std::min<qsizetype>(room, jpeg.size())));
}

// Here x counts bytes, not pixels; callers scale it to the format's layout.
uchar* at(QVideoFrame& frame, int plane, int x, int y) {
    return frame.bits(plane) + y * frame.bytesPerLine(plane) + x;
}

void writeYuv(QVideoFrame& frame, const QImage& picture) {
    const Format::PixelFormat format = frame.pixelFormat();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const media::YuvColour yuv = media::YuvColour::of(picture.pixelColor(x, y));
            const bool chromaSite = x % 2 == 0 && y % 2 == 0;
            switch (format) {
            case Format::Format_YUV420P:
                *at(frame, 0, x, y) = uchar(yuv.y);
                if (chromaSite) {
                    *at(frame, 1, x / 2, y / 2) = uchar(yuv.u);
                    *at(frame, 2, x / 2, y / 2) = uchar(yuv.v);
                }
                break;
            case Format::Format_NV12:
                *at(frame, 0, x, y) = uchar(yuv.y);
                if (chromaSite) {
                    // U and V alternate in this plane, so an even x is already the offset of its
                    // pair: pixel (6, 4) writes bytes 6 and 7 of chroma row 2.
                    at(frame, 1, x, y / 2)[0] = uchar(yuv.u);
                    at(frame, 1, x, y / 2)[1] = uchar(yuv.v);
                }
                break;
            case Format::Format_YUYV: {
                // Two pixels share four bytes: Y, U, Y, V. For x = 5 the group starts at byte 8
                // and the luma goes to byte 8 + 2 = 10. Chroma comes from the even pixel, on every
                // row rather than every second one.
                uchar* pair = at(frame, 0, (x / 2) * 4, y);
                pair[(x % 2) * 2] = uchar(yuv.y);
                if (x % 2 == 0) {
                    pair[1] = uchar(yuv.u);
                    pair[3] = uchar(yuv.v);
                }
                break;
            }
            default:
                break;
            }
        }
    }
}

}  // namespace

QVideoFrame PatternFrames::of(Format::PixelFormat format, const QImage& picture) {
    QVideoFrame frame(Format(picture.size(), format));
    // A failed mapping gives back a default-constructed, invalid frame.
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    switch (format) {
    case Format::Format_BGRX8888:
        copyRows(frame, picture.convertToFormat(QImage::Format_RGB32));
        break;
    case Format::Format_BGRA8888:
        copyRows(frame, picture.convertToFormat(QImage::Format_ARGB32));
        break;
    case Format::Format_Jpeg:
        writeJpeg(frame, picture);
        break;
    default:
        writeYuv(frame, picture);
        break;
    }
    frame.unmap();
    return frame;
}

QVideoFrame PatternFrames::filled(const Format& format, const QList<QByteArray>& planes) {
    QVideoFrame frame(format);
    // Qt maps a one-row 4:2:0 frame by dividing by its chroma height, which is zero.
    const bool oneRow420 = (format.pixelFormat() == Format::Format_YUV420P ||
                            format.pixelFormat() == Format::Format_YV12) &&
                           format.frameHeight() < 2;
    if (oneRow420 || !frame.map(QVideoFrame::WriteOnly)) return frame;
    for (int plane = 0; plane < frame.planeCount() && plane < planes.size(); ++plane) {
        const QByteArray& pattern = planes[plane];
        uchar* bits = frame.bits(plane);
        // The emptiness test also keeps the modulo below from dividing by zero.
        for (int i = 0; i < frame.mappedBytes(plane) && !pattern.isEmpty(); ++i)
            bits[i] = uchar(pattern[i % pattern.size()]);
    }
    frame.unmap();
    return frame;
}
