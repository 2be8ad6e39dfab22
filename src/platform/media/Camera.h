#pragma once

#include <QVideoFrame>

#include "platform/media/CaptureDevice.h"

namespace media {

// One capture camera. The settings that only an encoder reads (quality, key frames) are kept
// here; a backend applies the capture mode and delivers frames while the camera is active.
class Camera : public CaptureDevice {
    Q_OBJECT
public:
    Camera(int index, QString name, DevicePermission& permission, QObject* parent = nullptr);

    // Asks for a capture size and rate; the backend picks the nearest it can deliver, which
    // width(), height() and fps() then report. favorArea prefers size over rate.
    void setMode(int width, int height, double fps, bool favorArea = true);
    int width() const { return width_; }
    int height() const { return height_; }
    double fps() const { return fps_; }

    void setQuality(int bandwidth, int quality);
    int bandwidth() const { return bandwidth_; }
    int quality() const { return quality_; }
    void setKeyFrameInterval(int interval);
    int keyFrameInterval() const { return keyFrameInterval_; }

    const QVideoFrame& currentFrame() const { return frame_; }

signals:
    void frameReady(const QVideoFrame& frame);
    void modeChanged();

protected:
    struct Mode {
        int width;
        int height;
        double fps;
    };
    // Returns the mode actually chosen for the request.
    virtual Mode applyMode(const Mode& requested, bool favorArea) = 0;
    // Called by the backend for each captured frame.
    void deliverFrame(const QVideoFrame& frame);
    // The backend's initial choice, before any setMode.
    void initMode(const Mode& mode);

private:
    int width_;
    int height_;
    double fps_;
    int bandwidth_;
    int quality_;
    int keyFrameInterval_;
    QVideoFrame frame_;
};

}  // namespace media
