#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>

#include "platform/media/Camera.h"

namespace bench {

// A camera whose pictures carry their frame number as large black and white blocks, so the
// number survives lossy coding and the receiver can tell when that picture was taken.
class StampCamera : public media::Camera {
    Q_OBJECT
public:
    static constexpr int kBits = 16;
    static constexpr int kBlock = 32;

    explicit StampCamera(media::DevicePermission& permission);

    // Milliseconds on the monotonic clock when frame number was captured; -1 when unknown.
    qint64 capturedAt(int number) const { return captured_.value(number, -1); }
    // The frame number in a received picture; -1 when unreadable.
    static int readStamp(const QImage& image);
    static qint64 nowMs();

protected:
    Mode applyMode(const Mode& requested, bool favorArea) override;
    void startCapture() override { timer_.start(); }
    void stopCapture() override { timer_.stop(); }

private:
    void produce();

    QTimer timer_;
    int number_ = 0;
    QHash<int, qint64> captured_;
};

}  // namespace bench
