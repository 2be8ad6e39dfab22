#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThread>
#include <QVideoFrame>
#include <memory>

#include "platform/media/PictureShape.h"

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

    // The picture comes made as shape says; the default keeps the frame's own size, unturned.
    void convert(const QVideoFrame& frame, const media::PictureShape& shape = {});
    qint64 droppedFrames() const { return dropped_; }

signals:
    // turn is the one the picture was made with.
    void converted(const QImage& image, int turn);

private:
    struct Request {
        QVideoFrame frame;
        media::PictureShape shape;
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
