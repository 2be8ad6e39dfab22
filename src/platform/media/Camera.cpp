#include "platform/media/Camera.h"

#include "platform/media/MediaDefaults.h"
#include "platform/media/VideoFrameImage.h"

namespace media {

Camera::Camera(int index, QString name, DevicePermission& permission, QObject* parent)
    : QObject(parent),
      index_(index),
      name_(std::move(name)),
      permission_(permission),
      width_(MediaDefaults::kCameraWidth),
      height_(MediaDefaults::kCameraHeight),
      fps_(MediaDefaults::kCameraFps),
      bandwidth_(MediaDefaults::kCameraBandwidth),
      quality_(MediaDefaults::kCameraQuality),
      keyFrameInterval_(MediaDefaults::kCameraKeyFrameInterval) {
    connect(&permission_, &DevicePermission::statusChanged, this, &Camera::permissionStatusChanged);
}

void Camera::setMode(int width, int height, double fps, bool favorArea) {
    // Settings a camera cannot use keep the previous value instead of stopping capture.
    Mode requested{width > 0 ? width : width_, height > 0 ? height : height_, fps > 0 ? fps : fps_};
    const Mode chosen = applyMode(requested, favorArea);
    initMode(chosen);
    emit modeChanged();
}

void Camera::initMode(const Mode& mode) {
    width_ = mode.width;
    height_ = mode.height;
    fps_ = mode.fps;
}

void Camera::setQuality(int bandwidth, int quality) {
    bandwidth_ = bandwidth;
    quality_ = quality;
}

void Camera::setKeyFrameInterval(int interval) {
    keyFrameInterval_ = interval;
}

void Camera::start() {
    if (active_) return;
    active_ = true;
    startCapture();
}

void Camera::acquire() {
    if (consumers_++ == 0) start();
}

void Camera::release() {
    if (consumers_ == 0) return;
    if (--consumers_ == 0) stop();
}

void Camera::stop() {
    if (!active_) return;
    active_ = false;
    stopCapture();
}

QImage Camera::currentImage() const {
    return VideoFrameImage::of(frame_);
}

void Camera::deliverFrame(const QVideoFrame& frame) {
    if (!active_ || muted()) return;
    frame_ = frame;
    emit frameReady(frame_);
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_Camera.cpp"
