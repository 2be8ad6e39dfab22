#include "component/VideoSurface.h"

#include <QGuiApplication>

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
    convertCameraFrame(camera->currentFrame());
}

void VideoSurface::convertCameraFrame(const QVideoFrame& frame) {
    if (converter_) converter_->convert(frame, paintedSize(), qGuiApp->devicePixelRatio());
}

void VideoSurface::showStream(rtmp::NetStream* stream) {
    if (stream && stream == stream_) return;
    clear();
    media::StreamPlayer* player = media::StreamPlayer::of(stream);
    if (!player) return;
    stream_ = stream;
    frames_ = connect(&player->videoSink(), &media::VideoFrameSink::frameReceived, this,
                      [this](const QImage& image) { takeFrame(image); });
    takeFrame(player->videoSink().lastFrame());
}

void VideoSurface::clear() {
    releaseSource();
    if (!frame_.isNull()) {
        frame_ = QImage();
        emit changed();
    }
}

void VideoSurface::releaseSource() {
    disconnect(frames_);
    converter_.reset();
    if (camera_) camera_->release();
    camera_ = nullptr;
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
    emit changed();
}

QSize VideoSurface::paintedSize() const {
    return (geometry_.size() * qGuiApp->devicePixelRatio()).toSize();
}

bool VideoSurface::isFrameAtPaintedSize() const {
    return !frame_.isNull() && frame_.size() == paintedSize() &&
           frame_.devicePixelRatio() == qGuiApp->devicePixelRatio();
}

void VideoSurface::takeFrame(const QImage& image) {
    if (image.isNull()) return;
    frame_ = image;
    ++framesShown_;
    emit changed();
}

}  // namespace component
