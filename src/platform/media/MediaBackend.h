#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <map>
#include <memory>

#include "platform/media/Camera.h"
#include "platform/media/DevicePermission.h"
#include "platform/media/Microphone.h"
#include "platform/media/SoundChannel.h"

namespace media {

class AudioPlayback;

// The app's cameras, microphones, permissions and sound output. Device handles are made on
// first request and stay the same object for the backend's life.
class MediaBackend : public QObject {
    Q_OBJECT
public:
    MediaBackend(std::unique_ptr<DevicePermission> cameraPermission,
                 std::unique_ptr<DevicePermission> microphonePermission);
    ~MediaBackend() override;

    // The installed backend; the factory's choice until a test installs another.
    static MediaBackend& instance();
    // Installs backend in place of the current one and returns the one it replaces (null
    // when none was made yet). Installing null brings back the factory's choice.
    static std::unique_ptr<MediaBackend> install(std::unique_ptr<MediaBackend> backend);

    virtual bool isCameraSupported() const = 0;
    virtual QStringList cameraNames() const = 0;
    // Null outside the list of names.
    Camera* camera(int index);
    Camera* defaultCamera();

    virtual bool isMicrophoneSupported() const = 0;
    virtual QStringList microphoneNames() const = 0;
    Microphone* microphone(int index);
    Microphone* defaultMicrophone();

    DevicePermission& permission(DeviceKind kind) const;

    // The volume of all sound output, 0 to 1.
    double volume() const { return volume_; }
    void setVolume(double volume);

    // Plays a sound from a resource or file; the channel belongs to the backend and goes
    // away after its end. Null when the platform gives no playback for the source.
    SoundChannel* playSound(const QUrl& source, double volume = 1.0, int loops = 1);

    // Where a played stream's sound goes; the default plays nothing and only counts.
    virtual std::unique_ptr<AudioPlayback> createAudioPlayback();

signals:
    void volumeChanged(double volume);

protected:
    virtual int defaultCameraIndex() const { return 0; }
    virtual int defaultMicrophoneIndex() const { return 0; }
    virtual std::unique_ptr<Camera> createCamera(int index, const QString& name,
                                                 DevicePermission& permission) = 0;
    virtual std::unique_ptr<Microphone> createMicrophone(int index, const QString& name,
                                                         DevicePermission& permission) = 0;
    virtual SoundChannel* createChannel(const QUrl& source, double volume, int loops) = 0;

private:
    std::unique_ptr<DevicePermission> cameraPermission_;
    std::unique_ptr<DevicePermission> microphonePermission_;
    std::map<int, std::unique_ptr<Camera>> cameras_;
    std::map<int, std::unique_ptr<Microphone>> microphones_;
    double volume_;
};

}  // namespace media
