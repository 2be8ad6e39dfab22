/*
 * Serves cameras, microphones and sound output through Qt Multimedia. Device lists are read from
 * QMediaDevices at each call, and an index means a position in the list of that moment. The base
 * class checks the index against the names and keeps the handles, while the create methods here
 * look the device up again and build it.
 */
#include "platform/media/QtMediaBackend.h"

#include <QFile>
#include <QMediaDevices>

#include "platform/media/EffectSoundChannel.h"
#include "platform/media/QtAudioPlayback.h"
#include "platform/media/QtMediaCamera.h"
#include "platform/media/QtMediaMicrophone.h"
#include "platform/media/WaveHeader.h"

namespace media {

namespace {

template <class Device>
QStringList descriptions(const QList<Device>& devices) {
    QStringList names;
    for (const auto& device : devices) names.append(device.description());
    return names;
}

template <class Device>
int indexOf(const QList<Device>& devices, const Device& wanted) {
    // A default that is missing from the list falls back to 0. With an empty list that index is
    // still out of range, so the base class returns null for the default device.
    const auto at = devices.indexOf(wanted);
    return at < 0 ? 0 : int(at);
}

}  // namespace

// Both permissions are constructed with Granted instead of Unknown.
QtMediaBackend::QtMediaBackend()
    : MediaBackend(
          std::make_unique<DevicePermission>(DeviceKind::Camera, PermissionStatus::Granted),
          std::make_unique<DevicePermission>(DeviceKind::Microphone, PermissionStatus::Granted)) {}

// Static, so the factory can ask before a backend exists. One kind of device is enough: with only
// a microphone present this is true although the camera list is empty.
bool QtMediaBackend::anyDeviceFound() {
    return !QMediaDevices::videoInputs().isEmpty() || !QMediaDevices::audioInputs().isEmpty();
}

bool QtMediaBackend::isCameraSupported() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

QStringList QtMediaBackend::cameraNames() const {
    return descriptions(QMediaDevices::videoInputs());
}

bool QtMediaBackend::isMicrophoneSupported() const {
    return !QMediaDevices::audioInputs().isEmpty();
}

QStringList QtMediaBackend::microphoneNames() const {
    return descriptions(QMediaDevices::audioInputs());
}

int QtMediaBackend::defaultCameraIndex() const {
    return indexOf(QMediaDevices::videoInputs(), QMediaDevices::defaultVideoInput());
}

int QtMediaBackend::defaultMicrophoneIndex() const {
    return indexOf(QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput());
}

std::unique_ptr<Camera> QtMediaBackend::createCamera(int index, const QString&,
                                                     DevicePermission& permission) {
    const auto devices = QMediaDevices::videoInputs();
    // The list may have shrunk since the base class checked the index against the names, so it is
    // checked again before use.
    if (index >= devices.size()) return nullptr;
    return std::make_unique<QtMediaCamera>(index, devices[index], permission);
}

std::unique_ptr<Microphone> QtMediaBackend::createMicrophone(int index, const QString&,
                                                             DevicePermission& permission) {
    const auto devices = QMediaDevices::audioInputs();
    if (index >= devices.size()) return nullptr;
    return std::make_unique<QtMediaMicrophone>(index, devices[index], permission);
}

SoundChannel* QtMediaBackend::createChannel(const QUrl& source, double volume, int loops) {
    // Without an existing file the result is null, which playSound() passes on without parenting
    // or connecting anything.
    if (!QFile::exists(WaveHeader::pathOf(source))) return nullptr;
    // The channel has no owner until playSound() parents it. It gets the current app volume here
    // because volumeChanged reports only later changes.
    return new EffectSoundChannel(source, volume, loops, this->volume());
}

std::unique_ptr<AudioPlayback> QtMediaBackend::createAudioPlayback() {
    // Replaces the base class's counting playback with one that is heard.
    return std::make_unique<QtAudioPlayback>();
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_QtMediaBackend.cpp"
