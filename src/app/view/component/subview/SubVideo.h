#pragma once

#include "app/view/component/subview/VideoClipView.h"

// The own camera's preview, small; a tap anywhere on it asks for the next turn.
class SubVideo : public VideoClipView {
    Q_OBJECT
public:
    explicit SubVideo(QWidget* parent = nullptr);

signals:
    void clickSubVideo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
