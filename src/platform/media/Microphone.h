#pragma once

#include <QByteArray>

#include "platform/media/CaptureDevice.h"

namespace media {

// One capture microphone. Samples are 16-bit signed mono PCM at sampleRate(), already scaled
// by the gain; codec, quality and packet settings are kept for the encoder that reads them.
class Microphone : public CaptureDevice {
    Q_OBJECT
public:
    Microphone(int index, QString name, DevicePermission& permission, QObject* parent = nullptr);

    // 0 is silence, 50 leaves the sound as captured, 100 doubles it.
    void setGain(int gain);
    int gain() const { return gain_; }
    // In kHz, one of 5, 8, 11, 16, 22, 44; other values take the nearest of these.
    void setRate(int khz);
    int rate() const { return rateKhz_; }
    int sampleRate() const;

    void setCodec(const QString& codec) { codec_ = codec; }
    const QString& codec() const { return codec_; }
    void setUseEchoSuppression(bool on) { echoSuppression_ = on; }
    bool useEchoSuppression() const { return echoSuppression_; }
    // Plays the captured sound back locally.
    void setLoopBack(bool on);
    bool loopBack() const { return loopBack_; }
    // A negative timeout keeps the current one.
    void setSilenceLevel(int level, int timeoutMs = -1);
    int silenceLevel() const { return silenceLevel_; }
    int silenceTimeout() const { return silenceTimeoutMs_; }
    void setEncodeQuality(int quality) { encodeQuality_ = quality; }
    int encodeQuality() const { return encodeQuality_; }
    void setFramesPerPacket(int frames) { framesPerPacket_ = frames; }
    int framesPerPacket() const { return framesPerPacket_; }

    // Loudness of the latest samples, 0 to 100; -1 while the microphone is not live.
    int activityLevel() const { return isLive() ? activityLevel_ : -1; }

    bool isLive() const { return isActive() && !muted(); }

signals:
    void samplesReady(const QByteArray& pcm);

protected:
    void captureStarting() override { activityLevel_ = 0; }
    virtual void rateChanged() {}
    virtual void loopBackChanged() {}
    // Called by the backend with captured samples in the output format, before the gain.
    void deliverSamples(QByteArray pcm);

private:
    int gain_;
    int rateKhz_;
    QString codec_;
    bool echoSuppression_ = false;
    bool loopBack_ = false;
    int silenceLevel_;
    int silenceTimeoutMs_;
    int encodeQuality_;
    int framesPerPacket_;
    int activityLevel_ = 0;
};

}  // namespace media
