#include "component/VideoBase.h"

#include <QPaintEvent>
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
    connect(surface_, &VideoSurface::changed, this, &VideoBase::repaintAll);
    connect(surface_, &VideoSurface::frameChanged, this, &VideoBase::repaintPicture);
    repaintAll();
}

void VideoBase::setRotation(double degrees) {
    rotation_ = degrees;
    repaintAll();
}

void VideoBase::setRotationX(double degrees) {
    rotationX_ = degrees;
    repaintAll();
}

void VideoBase::setOrigin(const QPointF& origin) {
    origin_ = origin;
    repaintAll();
}

bool VideoBase::showsPicture() const {
    return surface_ && surface_->isVisible() && !surface_->frame().isNull();
}

// Without a picture nothing is painted and what lies below shows through.
void VideoBase::repaintAll() {
    setAttribute(Qt::WA_OpaquePaintEvent, showsPicture());
    update();
}

// The ground around the picture is as it was, and so are the widgets below.
void VideoBase::repaintPicture() {
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
        repaintAll();
        return;
    }
    update(pictureRect());
}

// The base's turn about its origin, the half turn about its horizontal axis, and back by the
// turn its picture already has.
QTransform VideoBase::surfaceTransform() const {
    QTransform transform;
    transform.translate(origin_.x(), origin_.y());
    transform.rotate(rotation_);
    if (std::fmod(std::fabs(rotationX_), 360.0) == 180.0) transform.scale(1, -1);
    if (surface_) transform.rotate(-surface_->frameTurn());
    return transform;
}

// The whole pixels that the picture at place covers once transformed; none unless the
// transform keeps the picture's sides upright.
QRect VideoBase::coveredRect(const QTransform& transform, const QRectF& place) {
    const bool upright = (transform.m12() == 0 && transform.m21() == 0) ||
                         (transform.m11() == 0 && transform.m22() == 0);
    if (!upright || !transform.isAffine()) return {};
    const QRectF mapped = transform.mapRect(place);
    return QRect(QPoint(int(std::ceil(mapped.left())), int(std::ceil(mapped.top()))),
                 QPoint(int(std::floor(mapped.right())) - 1, int(std::floor(mapped.bottom())) - 1));
}

// The surface's place turned as its picture already is, where that picture is drawn.
QRectF VideoBase::picturePlace() const {
    return QTransform().rotate(surface_->frameTurn()).mapRect(surface_->geometry());
}

QRect VideoBase::pictureRect() const {
    if (!surface_) return {};
    // A pixel more on each side for the edges' antialiasing and rounding.
    return surfaceTransform().mapRect(picturePlace()).toAlignedRect().adjusted(-1, -1, 1, 1) &
           rect();
}

// update() folds every frame that arrived since the last paint into this one. Pictures are
// made at the painted size and turn, off this thread, and drawn as a plain copy. One made
// before a resize or a turn reached its maker is scaled here without smoothing, until the
// next one comes.
void VideoBase::paintEvent(QPaintEvent* event) {
    if (!showsPicture()) return;
    QPainter painter(this);
    const QRectF place = picturePlace();
    const QTransform transform = surfaceTransform();
    // Only the ground the picture leaves uncovered needs filling.
    for (const QRect& r : event->region() - coveredRect(transform, place))
        painter.fillRect(r, kVideoGround);
    painter.setTransform(transform);
    if (surface_->isFrameAtPaintedSize())
        painter.drawImage(place.topLeft(), surface_->frame());
    else
        painter.drawImage(place, surface_->frame());
    if (surface_->framesShown() != lastPaintedFrame_) {
        lastPaintedFrame_ = surface_->framesShown();
        ++painted_;
        emit framePainted(surface_->frame());
    }
}

}  // namespace component
