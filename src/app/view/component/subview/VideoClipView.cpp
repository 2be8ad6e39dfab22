#include "app/view/component/subview/VideoClipView.h"

#include <QPainter>
#include <cmath>

#include "app/view/AppStyle.h"
#include "mvc/Facade.h"
#include "platform/media/Camera.h"
#include "platform/media/VideoFrameSink.h"

VideoClipView::VideoClipView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

VideoClipView::~VideoClipView() { releaseCamera(); }

void VideoClipView::setMediatorFactory(mvc::Facade* core, MediatorFactory factory) {
    core_ = core;
    makeMediator_ = std::move(factory);
}

void VideoClipView::initialize() {
    if (created_) return;
    if (core_ && makeMediator_) core_->registerMediator(makeMediator_(this));
    clipPos_ = QPointF(width() / 2.0, height() / 2.0);
    surface_ = QRectF();
    created_ = true;
    emit createComplete();
}

void VideoClipView::leave() {
    if (left_) return;
    left_ = true;
    clearSurface();
    emit removeFromNavigator();
}

void VideoClipView::setClipPosition(const QPointF& position) {
    clipPos_ = position;
    update();
}

double VideoClipView::clipRotationRead() const {
    double r = std::fmod(rotation_, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

void VideoClipView::setClipRotation(double degrees) {
    rotation_ = degrees;
    update();
}

void VideoClipView::setClipRotationX(double degrees) {
    rotationX_ = degrees;
    update();
}

void VideoClipView::setSurfaceRect(const QRectF& rect) {
    surface_ = rect;
    update();
}

void VideoClipView::attachCamera(media::Camera* camera) {
    releaseCamera();
    sink_ = nullptr;
    camera_ = camera;
    if (!camera_) return;
    camera_->acquire();
    connect(camera_, &media::Camera::frameReady, this, [this] { update(); });
    update();
}

void VideoClipView::attachVideo(media::VideoFrameSink* sink) {
    releaseCamera();
    sink_ = sink;
    if (!sink_) return;
    connect(sink_, &media::VideoFrameSink::frameReceived, this, [this] { update(); });
    update();
}

void VideoClipView::clearSurface() {
    releaseCamera();
    if (sink_) sink_->disconnect(this);
    sink_ = nullptr;
    last_ = QImage();
    update();
}

QImage VideoClipView::currentImage() const {
    if (camera_) return camera_->currentImage();
    if (sink_) return sink_->lastFrame();
    return last_;
}

void VideoClipView::releaseCamera() {
    if (!camera_) return;
    camera_->disconnect(this);
    camera_->release();
    camera_ = nullptr;
}

// The surface is drawn through the clip's transform: moved to the clip's origin, turned in
// the plane, then flipped about the horizontal axis.
void VideoClipView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(AppStyle::VIDEO_GROUND));
    const QImage image = currentImage();
    if (image.isNull() || surface_.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(clipPos_);
    painter.rotate(rotation_);
    if (std::fabs(rotationX_) == 180) painter.scale(1, -1);
    QSizeF fitted = QSizeF(image.size());
    fitted.scale(surface_.size(), Qt::KeepAspectRatio);
    const QRectF target(surface_.center().x() - fitted.width() / 2,
                        surface_.center().y() - fitted.height() / 2, fitted.width(),
                        fitted.height());
    painter.drawImage(target, image);
}
