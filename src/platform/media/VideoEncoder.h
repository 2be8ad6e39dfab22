#pragma once

#include <QImage>
#include <QObject>
#include <QVideoFrame>

#include "platform/media/VideoFrameScaler.h"
#include "platform/rtmp/MediaFrame.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace media {

// H.264 through libx264, tuned for live chat: no B-frames, zero-latency tune, key frames
// exactly every keyFrameInterval frames. Emits FLV video tag bodies: a sequence header
// whenever the codec (re)opens, then one message per picture. Lives on a codec thread.
class VideoEncoder : public QObject {
    Q_OBJECT
public:
    struct Settings {
        int width = 0;
        int height = 0;
        double fps = 0;
        // Bytes per second; 0 lets quality alone decide.
        int bandwidth = 0;
        // 1 to 100; 0 lets bandwidth alone decide.
        int quality = 0;
        int keyFrameInterval = 0;
        bool operator==(const Settings&) const = default;
    };

    explicit VideoEncoder(QObject* parent = nullptr);
    ~VideoEncoder() override;

    // Scales a camera frame to the settings' size, straight from its own pixel format into
    // YUV 4:2:0, and encodes it; settings unlike the last reopen the codec. forceKeyFrame asks
    // for an IDR picture now (a new receiver joined).
    void encode(const QVideoFrame& frame, quint32 timestampMs, const Settings& settings,
                bool forceKeyFrame);
    void encode(const QImage& image, quint32 timestampMs, const Settings& settings,
                bool forceKeyFrame);
    // The settings as the codec uses them: even sizes within bounds, rates clamped.
    static Settings sanitized(const Settings& settings);
    // The constant rate factor for a quality: 1 gives 45, 100 gives 18, linear between.
    static int crfFor(int quality);

signals:
    void encoded(const rtmp::MediaFrame& frame);
    void failed(const QString& reason);

private:
    bool open(const Settings& settings, quint32 timestampMs);
    void close();
    template <class Picture>
    void encodePicture(const Picture& picture, quint32 timestampMs, const Settings& requested,
                       bool forceKeyFrame);
    bool ready(const Settings& requested, quint32 timestampMs);
    void submit(quint32 timestampMs, bool forceKeyFrame);
    void drain();
    void emitTag(bool keyFrame, int packetType, quint32 timestamp, qint32 cts,
                 const QByteArray& data);

    Settings settings_;
    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    VideoFrameScaler scaler_;
    qint64 lastPts_ = -1;
    bool failedOnce_ = false;
};

}  // namespace media
