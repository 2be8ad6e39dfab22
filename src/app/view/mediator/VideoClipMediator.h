#pragma once

#include <QPointer>
#include <QRect>

#include "app/view/component/subview/VideoClipView.h"
#include "mvc/Mediator.h"

// What the two video mediators share: the widget's video box, taken when the widget is made,
// the mirror flip and the turn that keeps the picture covering the widget.
class VideoClipMediator : public mvc::Mediator {
    Q_OBJECT
public:
    VideoClipMediator(QString name, VideoClipView* widget);

    bool mirrorEffectProccessed() const { return mirrorEffectProccessed_; }
    QRect videoBox() const { return {vidX_, vidY_, vidW_, vidH_}; }

protected:
    VideoClipView* widget() const { return widget_; }
    virtual void onCreateComplete();
    // Flips the clip for camera 1 and unflips it for camera 0; other numbers leave it.
    void applyMirror(int camNumber);
    void flip(bool flipped);
    // Turns the clip by r degrees about the widget's centre; quarter turns swap the surface's
    // sides so that the turned picture covers the widget.
    void changeRotation(int r);
    void fitSurfaceToWidget();
    bool hasTurned() const { return turned_; }

private:
    void onRemoved();

    QPointer<VideoClipView> widget_;
    int vidX_ = 0;
    int vidY_ = 0;
    int vidW_ = 0;
    int vidH_ = 0;
    bool mirrorEffectProccessed_ = false;
    bool turned_ = false;
    bool removed_ = false;
};
