/*
 * Keeps one source at a time and holds its newest picture for the base to paint. Camera frames
 * pass through the converter and stream pictures come straight from the player's sink; both end in
 * takeFrame. Geometry and turn together give the shape pictures are made in: a stream's player is
 * told of a change at once, a camera's converter with the next frame.
 */
#include "component/VideoSurface.h"

#include <QGuiApplication>
#include <cmath>

#include "component/CameraFrameConverter.h"
#include "platform/media/Camera.h"
#include "platform/media/StreamPlayer.h"
#include "platform/rtmp/NetStream.h"

namespace component {

VideoSurface::VideoSurface(QObject* parent) : QObject(parent) {}

VideoSurface::~VideoSurface() {
    releaseSource();
}

void VideoSurface::showCamera(media::Camera* camera) {
    if (camera && camera == camera_) return;
    clear();
    if (!camera) return;
    camera_ = camera;
    converter_ = std::make_unique<CameraFrameConverter>();
    connect(converter_.get(), &CameraFrameConverter::converted, this, &VideoSurface::takeFrame);
    frames_ = connect(camera, &media::Camera::frameReady, this, &VideoSurface::convertCameraFrame);
    camera->acquire();
    // The camera's current frame is shown without waiting for the next one; the converter ignores
    // an invalid frame.
    convertCameraFrame(camera->currentFrame());
}

void VideoSurface::convertCameraFrame(const QVideoFrame& frame) {
    if (converter_) converter_->convert(frame, pictureShape());
}

media::PictureShape VideoSurface::pictureShape() const {
    return media::PictureShape::of(paintedSize(), qGuiApp->devicePixelRatio(), turn_);
}

// The decoder makes the stream's next pictures as this surface paints them.
void VideoSurface::shapeStreamPictures() {
    if (player_) player_->setPictureShape(pictureShape());
}

void VideoSurface::showStream(rtmp::NetStream* stream) {
    if (stream && stream == stream_) return;
    clear();
    // The old source is gone by now, so a stream without a player leaves the surface empty.
    media::StreamPlayer* player = media::StreamPlayer::of(stream);
    if (!player) return;
    stream_ = stream;
    player_ = player;
    frames_ = connect(&player->videoSink(), &media::VideoFrameSink::frameReceived, this,
                      [this](const QImage& image, quint32, int turn) { takeFrame(image, turn); });
    shapeStreamPictures();
    takeFrame(player->videoSink().lastFrame(), player->videoSink().lastTurn());
}

void VideoSurface::clear() {
    releaseSource();
    if (!frame_.isNull()) {
        frame_ = QImage();
        emit changed();
    }
}

void VideoSurface::releaseSource() {
    // Disconnected first, so no frame reaches a converter that is going; resetting the converter
    // waits for its thread.
    disconnect(frames_);
    converter_.reset();
    if (camera_) camera_->release();
    camera_ = nullptr;
    if (player_) player_->setPictureShape({});
    player_ = nullptr;
    stream_ = nullptr;
}

void VideoSurface::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    emit changed();
}

void VideoSurface::setGeometry(const QRectF& geometry) {
    if (geometry == geometry_) return;
    geometry_ = geometry;
    shapeStreamPictures();
    emit changed();
}

void VideoSurface::setTurn(double degrees) {
    const double held = std::fmod(degrees, 360.0);
    // 450 is held as 90 and -90 stays; 45 gives 0, so the picture comes unturned and the base does
    // the whole turn.
    turn_ = std::fmod(held, 90.0) == 0 ? int(held) : 0;
    shapeStreamPictures();
}

QSize VideoSurface::paintedSize() const {
    return (geometry_.size() * qGuiApp->devicePixelRatio()).toSize();
}

bool VideoSurface::isFrameAtPaintedSize() const {
    // A 480x360 painted size expects a 360x480 frame when the frame is turned by 90 or -90.
    const QSize painted = frameTurn_ % 180 == 0 ? paintedSize() : paintedSize().transposed();
    return !frame_.isNull() && frame_.size() == painted &&
           frame_.devicePixelRatio() == qGuiApp->devicePixelRatio();
}

void VideoSurface::takeFrame(const QImage& image, int turn) {
    if (image.isNull()) return;
    const bool samePlace = !frame_.isNull() && image.size() == frame_.size() && turn == frameTurn_;
    frame_ = image;
    frameTurn_ = turn;
    ++framesShown_;
    if (samePlace)
        emit frameChanged();
    else
        emit changed();
}

}  // namespace component
