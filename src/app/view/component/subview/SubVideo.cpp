/*
 * Turns a left press followed by a release inside the widget into one tap signal, which is held
 * back until initialize() has run.
 */
#include "app/view/component/subview/SubVideo.h"

#include <QMouseEvent>

SubVideo::SubVideo(QWidget* parent) : VideoClipView(parent) {
    setObjectName(QStringLiteral("sub_video"));
    setCursor(Qt::PointingHandCursor);
}

void SubVideo::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void SubVideo::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (tapped && isCreated()) emit clickSubVideo();
}
