/*
 * Builds cameras, microphones and sound channels that run without hardware. One Script, copied at
 * construction, decides the device names, the permission behaviour and the tone. The create
 * functions are hooks for the base class, which is given the two scripted permissions at
 * construction.
 */
#include "platform/media/SyntheticMediaBackend.h"

#include "platform/media/SyntheticCamera.h"
#include "platform/media/SyntheticMicrophone.h"
#include "platform/media/TimedSoundChannel.h"
#include "platform/media/WaveHeader.h"

namespace media {

SyntheticMediaBackend::SyntheticMediaBackend() : SyntheticMediaBackend(Script{}) {}

// The base class is built before script_, so its permissions must be taken from the argument and
// not from the member.
SyntheticMediaBackend::SyntheticMediaBackend(const Script& script)
    : MediaBackend(
          std::make_unique<ScriptedPermission>(DeviceKind::Camera, script.cameraPermission),
          std::make_unique<ScriptedPermission>(DeviceKind::Microphone,
                                               script.microphonePermission)),
      script_(script) {}

// An unsupported kind of device has no names, even when the script lists some.
QStringList SyntheticMediaBackend::cameraNames() const {
    return script_.cameraSupported ? script_.cameraNames : QStringList();
}

QStringList SyntheticMediaBackend::microphoneNames() const {
    return script_.microphoneSupported ? script_.microphoneNames : QStringList();
}

// The cast holds because the constructor gives the base class a ScriptedPermission for both kinds;
// another class there would make it undefined behaviour.
ScriptedPermission& SyntheticMediaBackend::scriptedPermission(DeviceKind kind) const {
    return static_cast<ScriptedPermission&>(permission(kind));
}

std::unique_ptr<Camera> SyntheticMediaBackend::createCamera(int index, const QString& name,
                                                            DevicePermission& permission) {
    return std::make_unique<SyntheticCamera>(index, name, permission);
}

std::unique_ptr<Microphone> SyntheticMediaBackend::createMicrophone(int index, const QString& name,
                                                                    DevicePermission& permission) {
    return std::make_unique<SyntheticMicrophone>(index, name, permission, script_.toneHz,
                                                 script_.toneAmplitude);
}

SoundChannel* SyntheticMediaBackend::createChannel(const QUrl& source, double volume, int loops) {
    const int durationMs = WaveHeader::durationMs(source);
    // A source with a negative duration gets no channel and is not recorded in playedSounds_.
    if (durationMs < 0) return nullptr;
    playedSounds_.append(source);
    // The volume parameter hides the backend's own volume(), hence this->.
    return new TimedSoundChannel(durationMs, volume, loops, this->volume());
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_SyntheticMediaBackend.cpp"
