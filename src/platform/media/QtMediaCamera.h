#pragma once

#include <QCamera>
#include <QCameraDevice>
#include <QElapsedTimer>
#include <QMediaCaptureSession>
#include <QVideoSink>

#include "platform/media/Camera.h"

namespace media {

// A real camera through Qt Multimedia; frames arrive from a video sink on the event thread.
class QtMediaCamera : public Camera {
    Q_OBJECT
public:
    QtMediaCamera(int index, const QCameraDevice& device, DevicePermission& permission,
                  QObject* parent = nullptr);
    ~QtMediaCamera() override;

protected:
    Mode applyMode(const Mode& requested, bool favorArea) override;
    void startCapture() override;
    void stopCapture() override;

private:
    void onFrame(const QVideoFrame& frame);

    QCameraDevice device_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    QElapsedTimer sinceFrame_;
};

}  // namespace media
