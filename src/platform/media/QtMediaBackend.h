#pragma once

#include "platform/media/MediaBackend.h"

namespace media {

// Real cameras, microphones and sound output through Qt Multimedia. This platform asks no
// permission of its own, so both kinds read as granted.
class QtMediaBackend : public MediaBackend {
    Q_OBJECT
public:
    QtMediaBackend();

    static bool anyDeviceFound();

    bool isCameraSupported() const override;
    QStringList cameraNames() const override;
    bool isMicrophoneSupported() const override;
    QStringList microphoneNames() const override;
    std::unique_ptr<AudioPlayback> createAudioPlayback() override;

protected:
    int defaultCameraIndex() const override;
    int defaultMicrophoneIndex() const override;
    std::unique_ptr<Camera> createCamera(int index, const QString& name,
                                         DevicePermission& permission) override;
    std::unique_ptr<Microphone> createMicrophone(int index, const QString& name,
                                                 DevicePermission& permission) override;
    SoundChannel* createChannel(const QUrl& source, double volume, int loops) override;
};

}  // namespace media
