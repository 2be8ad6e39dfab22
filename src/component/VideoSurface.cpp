#include "component/VideoSurface.h"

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
    if (!converter_) {
        converter_ = new CameraFrameConverter(this);
        connect(converter_, &CameraFrameConverter::converted, this, &VideoSurface::takeFrame);
    }
    frames_ =
        connect(camera, &media::Camera::frameReady, converter_, &CameraFrameConverter::convert);
    camera->acquire();
    converter_->convert(camera->currentFrame());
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
    if (converter_) converter_->cancel();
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

void VideoSurface::takeFrame(const QImage& image) {
    if (image.isNull()) return;
    frame_ = image;
    ++framesShown_;
    emit changed();
}

}  // namespace component
