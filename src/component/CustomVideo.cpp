#include "component/CustomVideo.h"

#include <QTimer>
#include <cmath>

#include "component/VideoBase.h"
#include "component/VideoSurface.h"
#include "platform/media/Camera.h"
#include "platform/media/MediaBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"

namespace component {

CustomVideo::CustomVideo(QWidget* parent) : QWidget(parent), base_(new VideoBase(this)) {}

CustomVideo::~CustomVideo() {
    dealloc();
}

void CustomVideo::initialize() {
    if (vid_) return;
    vid_ = new VideoSurface(this);
    base_->setSurface(vid_);
    if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) {
        stageListener_ = connect(rt, &runtime::Runtime::stageResized, this,
                                 [this](const QSize& before, const QSize& after) {
                                     if (runtime::Runtime::orientationOf(before) !=
                                         runtime::Runtime::orientationOf(after))
                                         requestFit();
                                 });
    }
    QMetaObject::invokeMethod(this, &CustomVideo::onCreated, Qt::QueuedConnection);
}

void CustomVideo::onCreated() {
    if (leftStage_) return;
    requestFit();
    emit createComplete();
}

void CustomVideo::leaveStage() {
    if (leftStage_) return;
    leftStage_ = true;
    dealloc();
    emit removeFromNavigator();
}

// Off the stage nobody sees the picture, so its share of the capture goes at once; what the
// box holds (camera, sizes, turn) stays.
void CustomVideo::dealloc() {
    disconnect(stageListener_);
    if (vid_) vid_->clear();
}

bool CustomVideo::cameraPermitted() const {
    return media::MediaBackend::instance().permission(media::DeviceKind::Camera).isGranted();
}

// No camera always clears, with or without permission: a revoked permission must not leave
// the last camera on screen.
void CustomVideo::attachCamera(media::Camera* camera) {
    if (!vid_) return;
    isUseNS_ = false;
    if (!camera || cameraPermitted()) cam_ = camera;
    if (!cam_) {
        vid_->clear();
        vid_->hide();
        return;
    }
    vid_->showCamera(cam_);
    vid_->show();
    requestFit();
}

void CustomVideo::attachNetStream(rtmp::NetStream* stream) {
    if (!vid_) return;
    isUseNS_ = true;
    if (!stream) {
        vid_->clear();
        vid_->hide();
        return;
    }
    vid_->showStream(stream);
    vid_->show();
    requestFit();
}

void CustomVideo::setVideoSize(double width, double height) {
    vidW_ = width;
    vidH_ = height;
    requestFit();
}

void CustomVideo::rotateVideo(double angle) {
    const double wanted = angle == -1 ? rotation_ + 90 : angle;
    if (std::isfinite(wanted)) rotation_ = heldRotation(wanted);
    requestFit();
}

// Whole turns are taken off until the angle lies within -180 to 180 (270 is held as -90).
double CustomVideo::heldRotation(double degrees) {
    double held = std::fmod(degrees, 360.0);
    if (held > 180) held -= 360;
    if (held < -180) held += 360;
    return held == 0 ? 0 : held;
}

double CustomVideo::sourceWidth() const {
    if (cam_) return cam_->width();
    return isUseNS_ ? vidW_ : 0;
}

double CustomVideo::sourceHeight() const {
    if (cam_) return cam_->height();
    return isUseNS_ ? vidH_ : 0;
}

void CustomVideo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    base_->setGeometry(rect());
    requestFit();
}

// Requests within one turn of the event loop share one fit, which reads the state it finds.
void CustomVideo::requestFit() {
    if (fitPending_) return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        resizeVideo();
    });
}

// The largest picture of the source's aspect ratio that fits the box once turned. A source or
// box with an empty side keeps the previous fit.
void CustomVideo::resizeVideo() {
    if (!vid_) return;
    const double w = cam_ ? cam_->width() : vidW_;
    const double h = cam_ ? cam_->height() : vidH_;
    const double boxW = width();
    const double boxH = height();
    if (!(w > 0 && h > 0 && boxW > 0 && boxH > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
    const int r = std::abs(int(std::trunc(rotation_)));
    const bool quarter = r == 90 || r == 270;
    const double turnedW = quarter ? h : w;
    const double turnedH = quarter ? w : h;
    const double s = std::min(boxW / turnedW, boxH / turnedH);
    vid_->setGeometry(QRectF(-w * s / 2, -h * s / 2, w * s, h * s));
    vid_->setTurn(rotation_);
    base_->setOrigin(QPointF(boxW / 2, boxH / 2));
    base_->setRotation(rotation_);
}

}  // namespace component
