#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QVideoFrame>

#include "platform/media/VideoEncoder.h"
#include "platform/rtmp/MediaFrame.h"
#include "platform/rtmp/MediaSource.h"

namespace media {

class Camera;

// A camera as streams see it: one capture and one encode shared by every attached stream.
// Encoding runs on a codec thread; packets come back to the event thread. A sink joining
// late gets the current sequence header, then pictures from the next key frame, which the
// join asks for at once and goes on asking for until one is encoded.
class CameraStreamSource : public QObject, public rtmp::MediaSource {
    Q_OBJECT
public:
    explicit CameraStreamSource(Camera& camera);
    ~CameraStreamSource() override;

    // The camera's one source, made on first use; it goes away with the camera.
    static CameraStreamSource* of(Camera* camera);

    void addSink(rtmp::MediaSink* sink) override;
    void removeSink(rtmp::MediaSink* sink) override;
    void resync(rtmp::MediaSink* sink) override;
    int sinkCount() const { return int(sinks_.size()); }
    // Pictures the encoder was too busy to take.
    qint64 droppedFrames() const { return dropped_; }
    VideoEncoder::Settings settings() const;

signals:
    void encoderFailed(const QString& reason);

private:
    void onFrame(const QVideoFrame& frame);
    void onEncoded(const rtmp::MediaFrame& frame);
    void sendHeader(rtmp::MediaSink* sink);

    QPointer<Camera> camera_;
    QThread thread_;
    VideoEncoder* encoder_;
    QList<rtmp::MediaSink*> sinks_;
    QSet<rtmp::MediaSink*> awaitingKey_;
    rtmp::MediaFrame header_;
    quint32 lastTimestamp_ = 0;
    bool forceKeyFrame_ = false;
    int inFlight_ = 0;
    qint64 dropped_ = 0;
};

}  // namespace media
