/*
 * Gives the clip its object name; everything else comes from VideoClipView.
 */
#include "app/view/component/subview/MainVideo.h"

MainVideo::MainVideo(QWidget* parent) : VideoClipView(parent) {
    setObjectName(QStringLiteral("main_video"));
}
