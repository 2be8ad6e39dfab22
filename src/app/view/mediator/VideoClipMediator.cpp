/*
 * Sizes, turns and mirrors the picture inside a video widget. The widget's createComplete signal
 * records a box centred on the origin, and each later quarter or half turn picks its surface
 * rectangle from that box, so a turn made before the signal would set an empty surface. The mirror
 * state is kept here so that a repeated camera report does not flip the clip again. Removal from
 * the navigator cuts the widget's signals and then takes the mediator away, once.
 */
#include "app/view/mediator/VideoClipMediator.h"

#include "app/constant/AppConst.h"

VideoClipMediator::VideoClipMediator(QString name, VideoClipView* widget)
    : Mediator(std::move(name), widget), widget_(widget) {
    connect(widget, &VideoClipView::createComplete, this, &VideoClipMediator::onCreateComplete);
    connect(widget, &VideoClipView::removeFromNavigator, this, &VideoClipMediator::onRemoved);
}

void VideoClipMediator::onCreateComplete() {
    // The halves are whole numbers rounded toward zero: a widget of 320 by 241 gives x -160 and y
    // -120. A later resize of the widget does not change this box.
    vidX_ = -widget_->width() / 2;
    vidY_ = -widget_->height() / 2;
    vidW_ = widget_->width();
    vidH_ = widget_->height();
}

void VideoClipMediator::applyMirror(int camNumber) {
    if (camNumber == AppConst::REAR_CAMERA_NUMBER && !mirrorEffectProccessed_) flip(true);
    if (camNumber == AppConst::FRONT_CAMERA_NUMBER && mirrorEffectProccessed_) flip(false);
}

void VideoClipMediator::flip(bool flipped) {
    widget_->setClipRotationX(flipped ? 180 : 0);
    widget_->setClipPosition(QPointF(widget_->clipPosition().x(), widget_->height() / 2.0));
    mirrorEffectProccessed_ = flipped;
}

void VideoClipMediator::changeRotation(int r) {
    widget_->setClipRotation(r);
    turned_ = true;
    if (r == 90 || r == 270 || r == -90) {
        // For a 320 by 240 widget the surface becomes x -120, y -160, 240 wide and 320 high, which
        // covers 320 by 240 once it is turned. An angle outside both lists, such as -180, turns
        // the clip but keeps the former surface.
        widget_->setSurfaceRect(QRectF(vidY_, vidX_, vidH_, vidW_));
    } else if (r == 0 || r == 180 || r == 360) {
        widget_->setSurfaceRect(QRectF(vidX_, vidY_, vidW_, vidH_));
    }
}

// The surface takes the widget's size and keeps the position the last turn gave it.
void VideoClipMediator::fitSurfaceToWidget() {
    const QRectF surface = widget_->surfaceRect();
    widget_->setSurfaceRect(QRectF(surface.topLeft(), QSizeF(widget_->size())));
}

void VideoClipMediator::onRemoved() {
    if (removed_) return;
    removed_ = true;
    // The widget may already be destroyed, which leaves the guarded pointer null. Its signals are
    // cut before removeSelf so that none reaches a mediator on its way out.
    if (widget_) widget_->disconnect(this);
    removeSelf();
}
