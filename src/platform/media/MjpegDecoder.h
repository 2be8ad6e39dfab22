#pragma once

#include <QByteArrayView>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace media {

// Decodes the JPEG pictures of a motion-JPEG camera through libavcodec, on the caller's
// thread. The decoder opens on the first picture.
class MjpegDecoder {
public:
    // Larger pictures are refused; no camera sends one.
    static constexpr qsizetype kMaxBytes = 32 * 1024 * 1024;

    MjpegDecoder() = default;
    ~MjpegDecoder();
    MjpegDecoder(const MjpegDecoder&) = delete;
    MjpegDecoder& operator=(const MjpegDecoder&) = delete;

    // The decoded picture, valid until the next call; null when the bytes do not decode.
    const AVFrame* decode(QByteArrayView jpeg);

private:
    bool open();
    void close();

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
};

}  // namespace media
