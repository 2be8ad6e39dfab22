#pragma once

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <memory>

#include "platform/media/PictureShape.h"

class QVideoFrame;

namespace media {
class Camera;
class StreamPlayer;
}  // namespace media
namespace rtmp {
class NetStream;
}

namespace component {

class CameraFrameConverter;

// The picture of a video box: the source it shows, its newest frame and where that frame
// goes inside the turning base. It holds only the newest frame, so frames that come faster
// than the screen paints are dropped, never queued. Cameras and streams are not owned; the
// surface takes a share of a camera's capture while it shows it, and has a converter (and its
// thread) only then, which makes the camera's pictures at the size and turn they are painted
// with. A stream's decoder makes its pictures so too, told by the surface that shows it.
class VideoSurface : public QObject {
    Q_OBJECT
public:
    explicit VideoSurface(QObject* parent = nullptr);
    ~VideoSurface() override;

    void showCamera(media::Camera* camera);
    void showStream(rtmp::NetStream* stream);
    // Drops the source and its picture.
    void clear();

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Unturned place and size in the base's coordinates, its centre on the base's origin.
    const QRectF& geometry() const { return geometry_; }
    void setGeometry(const QRectF& geometry);

    // Degrees the base turns the picture by. Pictures are made turned by it when it is a
    // quarter turn or a half, so they paint without a turn.
    void setTurn(double degrees);

    // The size in device pixels a picture paints at unscaled, before the turn; empty before
    // the first fit.
    QSize paintedSize() const;
    // Whether frame() is already at the painted size (turned as it is), to be drawn unscaled.
    bool isFrameAtPaintedSize() const;

    const QImage& frame() const { return frame_; }
    // Degrees frame() is already turned by.
    int frameTurn() const { return frameTurn_; }
    qint64 framesShown() const { return framesShown_; }

signals:
    // Something the next paint shows has changed.
    void changed();
    // Only the picture has changed: a new one of the same size and turn in the same place.
    void frameChanged();

private:
    void releaseSource();
    void takeFrame(const QImage& image, int turn);
    void convertCameraFrame(const QVideoFrame& frame);
    media::PictureShape pictureShape() const;
    void shapeStreamPictures();

    QPointer<media::Camera> camera_;
    QPointer<rtmp::NetStream> stream_;
    QPointer<media::StreamPlayer> player_;
    std::unique_ptr<CameraFrameConverter> converter_;
    QMetaObject::Connection frames_;
    QImage frame_;
    QRectF geometry_;
    int turn_ = 0;
    int frameTurn_ = 0;
    bool visible_ = false;
    qint64 framesShown_ = 0;
};

}  // namespace component
