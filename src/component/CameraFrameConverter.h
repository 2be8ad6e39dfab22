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

// Turns camera frames into RGB pictures at the size a view paints them, turned as the view
// shows them, on a thread of its own that lives as long as this does, one at a time. A frame
// that arrives while one is being converted waits in a single slot; a newer one replaces it,
// so a slow conversion drops pictures instead of queueing them.
class CameraFrameConverter : public QObject {
    Q_OBJECT
public:
    explicit CameraFrameConverter(QObject* parent = nullptr);
    ~CameraFrameConverter() override;

    // size is in device pixels, before the turn; an empty one keeps the frame's own. The
    // picture carries pixelRatio, so it paints at size / pixelRatio. turn is in degrees, a
    // multiple of 90 (anything else is not turned); the picture comes turned by it.
    void convert(const QVideoFrame& frame, const QSize& size = {}, qreal pixelRatio = 1,
                 int turn = 0);
    qint64 droppedFrames() const { return dropped_; }

signals:
    // turn is the one the picture was made with.
    void converted(const QImage& image, int turn);

private:
    struct Request {
        QVideoFrame frame;
        QSize size;
        qreal pixelRatio = 1;
        int turn = 0;
    };
    void start(const Request& request);
    void finished(const QImage& image, int turn);

    QThread thread_;
    QObject* worker_;
    // Used on the thread only.
    std::unique_ptr<media::VideoFrameScaler> scaler_;
    Request waiting_;
    bool busy_ = false;
    qint64 dropped_ = 0;
};

}  // namespace component
