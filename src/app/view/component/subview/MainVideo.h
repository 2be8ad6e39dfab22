#pragma once

#include "app/view/component/subview/VideoClipView.h"

// The partner's video, large.
class MainVideo : public VideoClipView {
    Q_OBJECT
public:
    explicit MainVideo(QWidget* parent = nullptr);
};
