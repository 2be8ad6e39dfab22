#include "component/VideoBase.h"

#include <QPainter>
#include <cmath>

#include "component/VideoSurface.h"

namespace component {

namespace {
const QColor kVideoGround(0, 0, 0);
}

VideoBase::VideoBase(QWidget* parent) : QWidget(parent) {}

void VideoBase::setSurface(VideoSurface* surface) {
    surface_ = surface;
    connect(surface_, &VideoSurface::changed, this, qOverload<>(&QWidget::update));
    update();
}

void VideoBase::setRotation(double degrees) {
    rotation_ = degrees;
    update();
}

void VideoBase::setRotationX(double degrees) {
    rotationX_ = degrees;
    update();
}

void VideoBase::setOrigin(const QPointF& origin) {
    origin_ = origin;
    update();
}

// update() folds every frame that arrived since the last paint into this one. A camera's
// picture is made at the painted size and drawn unscaled; a stream's is scaled here without
// smoothing: the raster engine's plain scaled blit costs half as much as a filtered one, and
// this runs on the event thread for every picture.
void VideoBase::paintEvent(QPaintEvent*) {
    if (!surface_ || !surface_->isVisible() || surface_->frame().isNull()) return;
    QPainter painter(this);
    painter.fillRect(rect(), kVideoGround);
    painter.translate(origin_);
    painter.rotate(rotation_);
    if (std::fmod(std::fabs(rotationX_), 360.0) == 180.0) painter.scale(1, -1);
    if (surface_->isFrameAtPaintedSize())
        painter.drawImage(surface_->geometry().topLeft(), surface_->frame());
    else
        painter.drawImage(surface_->geometry(), surface_->frame());
    if (surface_->framesShown() != lastPaintedFrame_) {
        lastPaintedFrame_ = surface_->framesShown();
        ++painted_;
        emit framePainted(surface_->frame());
    }
}

}  // namespace component
