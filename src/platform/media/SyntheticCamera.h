#pragma once

#include <QTimer>

#include "platform/media/Camera.h"

namespace media {

// A test-pattern camera: colour bars with a bar that moves one step per frame and the frame
// number, in YUV 4:2:0, at the rate asked for and the even size nearest at or above the one
// asked for, up to the scaler's limit.
class SyntheticCamera : public Camera {
    Q_OBJECT
public:
    SyntheticCamera(int index, QString name, DevicePermission& permission,
                    QObject* parent = nullptr);

    qint64 framesProduced() const { return frameNumber_; }

protected:
    Mode applyMode(const Mode& requested, bool favorArea) override;
    void startCapture() override;
    void stopCapture() override;

private:
    void produceFrame();
    QVideoFrame paintPattern() const;
    static void fillColumns(QVideoFrame& frame, int left, int right, const QColor& colour);

    QTimer timer_;
    qint64 frameNumber_ = 0;
};

}  // namespace media
