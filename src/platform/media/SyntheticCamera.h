#pragma once

#include <QTimer>

#include "platform/media/Camera.h"

namespace media {

// A test-pattern camera: colour bars with a bar that moves one step per frame and the frame
// number, at exactly the size and rate asked for.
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
    QImage paintPattern() const;
    static QVideoFrame toVideoFrame(const QImage& image);

    QTimer timer_;
    qint64 frameNumber_ = 0;
};

}  // namespace media
