/*
 * Forwards clip and surface calls to two child objects and guards the widget's start and end.
 * setMediatorFactory() has to come before initialize(), which uses the factory once; initialize()
 * and leave() each take effect only on their first call.
 */
#include "app/view/component/subview/VideoClipView.h"

#include <cmath>

#include "app/view/AppLook.h"
#include "app/view/AppStyle.h"
#include "component/VideoBase.h"
#include "component/VideoSurface.h"
#include "mvc/Facade.h"

VideoClipView::VideoClipView(QWidget* parent)
    : QWidget(parent),
      clip_(new component::VideoBase(this)),
      surface_(new component::VideoSurface(this)) {
    AppLook::fill(this, AppStyle::VIDEO_GROUND);
    // Presses pass through the clip to this widget, where a subclass such as SubVideo handles
    // them.
    clip_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

VideoClipView::~VideoClipView() { surface_->clear(); }

void VideoClipView::setMediatorFactory(mvc::Facade* core, MediatorFactory factory) {
    core_ = core;
    makeMediator_ = std::move(factory);
}

// Before the first turn the surface lies with its top-left corner at the widget's centre.
void VideoClipView::initialize() {
    if (created_) return;
    // Registered before createComplete is emitted, so the mediator can already be listening;
    // created_ is also set by then.
    if (core_ && makeMediator_) core_->registerMediator(makeMediator_(this));
    clip_->setOrigin(QPointF(width() / 2.0, height() / 2.0));
    surface_->setGeometry(QRectF());
    surface_->show();
    clip_->setSurface(surface_);
    created_ = true;
    emit createComplete();
}

void VideoClipView::leave() {
    if (left_) return;
    // Set before the signal, so a slot that calls leave() again returns at once.
    left_ = true;
    clearSurface();
    emit removeFromNavigator();
}

QPointF VideoClipView::clipPosition() const { return clip_->origin(); }

void VideoClipView::setClipPosition(const QPointF& position) { clip_->setOrigin(position); }

double VideoClipView::clipRotation() const { return clip_->rotation(); }

double VideoClipView::clipRotationRead() const {
    // fmod keeps the sign, so both ends need folding: 270 becomes -90, and -540 leaves -180, which
    // becomes 180. The result lies above -180 and reaches 180 at most.
    double r = std::fmod(clip_->rotation(), 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

void VideoClipView::setClipRotation(double degrees) { clip_->setRotation(degrees); }

double VideoClipView::clipRotationX() const { return clip_->rotationX(); }

void VideoClipView::setClipRotationX(double degrees) { clip_->setRotationX(degrees); }

QRectF VideoClipView::surfaceRect() const { return surface_->geometry(); }

void VideoClipView::setSurfaceRect(const QRectF& rect) { surface_->setGeometry(rect); }

void VideoClipView::attachCamera(media::Camera* camera) { surface_->showCamera(camera); }

void VideoClipView::attachStream(rtmp::NetStream* stream) { surface_->showStream(stream); }

void VideoClipView::clearSurface() { surface_->clear(); }

void VideoClipView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    clip_->setGeometry(rect());
}
