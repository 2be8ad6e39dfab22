#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

#include "platform/media/PictureShape.h"
#include "platform/media/VideoFrameScaler.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace media {

// Decodes the AVC video messages of a played stream into pictures. Every payload is
// untrusted: it is checked against the FLV and AVC framing before FFmpeg sees it, and
// oversized or malformed input is refused. Lives on a codec thread.
class VideoDecoder : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxPayload = 4 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;

    explicit VideoDecoder(QObject* parent = nullptr);
    ~VideoDecoder() override;

    // False when the payload is malformed, comes before any sequence header, or the decoder
    // refuses it. With show, the newest picture decoded so far arrives through frameDecoded,
    // made as shape says; without, it is kept back for a later show, so a burst is decoded
    // through and only its newest picture converted.
    bool decode(const QByteArray& payload, quint32 timestamp, bool show = true,
                const PictureShape& shape = {});
    void reset();

signals:
    // turn is the one of the shape the picture was made with.
    void frameDecoded(const QImage& image, quint32 timestamp, int turn);

private:
    bool configure(const QByteArray& record);
    bool take(const QByteArray& payload, quint32 timestamp);
    bool receiveFrames();
    bool showLatest(const PictureShape& shape);
    QImage toImage(const PictureShape& shape);
    QImage turnedImage(const VideoPlanes& planes, const PictureShape& shape);

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    // The newest picture not yet shown.
    AVFrame* latest_ = nullptr;
    AVPacket* packet_ = nullptr;
    // Converts in the stream's own range and matrix.
    VideoFrameScaler scaler_;
    QByteArray record_;
    int lengthSize_ = 0;
};

}  // namespace media
