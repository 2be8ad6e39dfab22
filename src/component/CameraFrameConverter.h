#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThread>
#include <QVideoFrame>
#include <memory>

namespace media {
class VideoFrameScaler;
}

namespace component {

// Turns camera frames into RGB pictures at the size a view paints them, on a thread of its
// own that lives as long as this does, one at a time. A frame that arrives while one is being
// converted waits in a single slot; a newer one replaces it, so a slow conversion drops
// pictures instead of queueing them.
class CameraFrameConverter : public QObject {
    Q_OBJECT
public:
    explicit CameraFrameConverter(QObject* parent = nullptr);
    ~CameraFrameConverter() override;

    // size is in device pixels; an empty one keeps the frame's own. The picture carries
    // pixelRatio, so it paints at size / pixelRatio.
    void convert(const QVideoFrame& frame, const QSize& size = {}, qreal pixelRatio = 1);
    qint64 droppedFrames() const { return dropped_; }

signals:
    void converted(const QImage& image);

private:
    struct Request {
        QVideoFrame frame;
        QSize size;
        qreal pixelRatio = 1;
    };
    void start(const Request& request);
    void finished(const QImage& image);

    QThread thread_;
    QObject* worker_;
    // Used on the thread only.
    std::unique_ptr<media::VideoFrameScaler> scaler_;
    Request waiting_;
    bool busy_ = false;
    qint64 dropped_ = 0;
};

}  // namespace component
