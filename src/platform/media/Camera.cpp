#include "platform/media/Camera.h"

#include "platform/media/MediaDefaults.h"

namespace media {

Camera::Camera(int index, QString name, DevicePermission& permission, QObject* parent)
    : CaptureDevice(index, std::move(name), permission, parent),
      width_(MediaDefaults::kCameraWidth),
      height_(MediaDefaults::kCameraHeight),
      fps_(MediaDefaults::kCameraFps),
      bandwidth_(MediaDefaults::kCameraBandwidth),
      quality_(MediaDefaults::kCameraQuality),
      keyFrameInterval_(MediaDefaults::kCameraKeyFrameInterval) {}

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

void Camera::deliverFrame(const QVideoFrame& frame) {
    if (!isActive() || muted()) return;
    frame_ = frame;
    emit frameReady(frame_);
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_Camera.cpp"
