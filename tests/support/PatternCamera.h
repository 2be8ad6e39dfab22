#pragma once

#include <QImage>

#include "platform/media/Camera.h"

// A camera whose pictures the test hands in: four quadrants of distinct colours, so a turn,
// a mirror or a crop shows in a handful of pixels.
class PatternCamera : public media::Camera {
    Q_OBJECT
public:
    static const QColor TOP_LEFT;
    static const QColor TOP_RIGHT;
    static const QColor BOTTOM_LEFT;
    static const QColor BOTTOM_RIGHT;

    PatternCamera(int width, int height, media::DevicePermission& permission);

    static QImage quadrants(int width, int height);
    // Delivers one picture as the backend would, when capture runs.
    void push(const QImage& image);
    void push() { push(quadrants(width(), height())); }
    void push(const QVideoFrame& frame) { deliverFrame(frame); }

protected:
    Mode applyMode(const Mode& requested, bool) override { return requested; }
    void startCapture() override {}
    void stopCapture() override {}
};
