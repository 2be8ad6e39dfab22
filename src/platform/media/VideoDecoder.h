#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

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
    // refuses it. With show, the newest picture decoded so far arrives through frameDecoded;
    // without, it is kept back for a later show, so a burst is decoded through and only its
    // newest picture converted.
    bool decode(const QByteArray& payload, quint32 timestamp, bool show = true);
    void reset();

signals:
    void frameDecoded(const QImage& image, quint32 timestamp);

private:
    bool configure(const QByteArray& record);
    bool take(const QByteArray& payload, quint32 timestamp);
    bool receiveFrames();
    bool showLatest();
    QImage toImage();

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    // The newest picture not yet shown.
    AVFrame* latest_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    QByteArray record_;
    int lengthSize_ = 0;
};

}  // namespace media
