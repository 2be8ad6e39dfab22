#pragma once

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <memory>

#include "platform/media/Microphone.h"
#include "platform/media/PcmConverter.h"

namespace media {

// A real microphone through Qt Multimedia, read as it fills on the event thread; loop-back
// plays the gained samples on the default output.
class QtMediaMicrophone : public Microphone {
    Q_OBJECT
public:
    QtMediaMicrophone(int index, const QAudioDevice& device, DevicePermission& permission,
                      QObject* parent = nullptr);
    ~QtMediaMicrophone() override;

protected:
    void startCapture() override;
    void stopCapture() override;
    void rateChanged() override;
    void loopBackChanged() override;

private:
    QAudioFormat outputFormat() const;
    void readCaptured();
    void openLoopBack();
    void closeLoopBack();
    void playBack(const QByteArray& pcm);

    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* captured_ = nullptr;
    PcmConverter converter_;
    std::unique_ptr<QAudioSink> loopBackSink_;
    QIODevice* loopBackOut_ = nullptr;
};

}  // namespace media
