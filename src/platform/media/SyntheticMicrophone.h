#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/media/Microphone.h"

namespace media {

// A microphone that hears a steady sine tone. Samples follow the wall clock, so the count
// per second matches the rate however the timer jitters.
class SyntheticMicrophone : public Microphone {
    Q_OBJECT
public:
    // amplitude is a fraction of full scale, as heard at gain 50.
    SyntheticMicrophone(int index, QString name, DevicePermission& permission, double toneHz,
                        double amplitude, QObject* parent = nullptr);

protected:
    void startCapture() override;
    void stopCapture() override;
    void rateChanged() override;

private:
    void produceSamples();
    void restartClock();

    double toneHz_;
    double amplitude_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 produced_ = 0;
    double phase_ = 0.0;
};

}  // namespace media
