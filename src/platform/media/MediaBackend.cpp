/*
 * Hands out camera, microphone and sound objects through one process-wide backend held in a
 * function-local slot. instance() fills the slot from the factory when it is empty, install()
 * swaps its content, and an exit routine empties it. Device requests run through handleFor, which
 * checks the index against the current names and then makes or reuses the handle, while the
 * subclass supplies the names and the actual devices.
 */
#include "platform/media/MediaBackend.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "platform/media/CountingAudioPlayback.h"
#include "platform/media/MediaBackendFactory.h"
#include "platform/media/MediaDefaults.h"

namespace media {

namespace {

std::unique_ptr<MediaBackend>& installed() {
    static std::unique_ptr<MediaBackend> backend;
    return backend;
}

// Devices must go before the application object they depend on.
void releaseAtExit() {
    installed().reset();
}

// A handle is made only when its map entry is still null. If make returns null, the entry stays
// null and the next request for that index tries again.
template <class Device, class Make>
Device* handleFor(std::map<int, std::unique_ptr<Device>>& handles, const QStringList& names,
                  int index, Make make) {
    if (index < 0 || index >= names.size()) return nullptr;
    auto& handle = handles[index];
    if (!handle) handle = make(index, names[index]);
    return handle.get();
}

}  // namespace

MediaBackend::MediaBackend(std::unique_ptr<DevicePermission> cameraPermission,
                           std::unique_ptr<DevicePermission> microphonePermission)
    : cameraPermission_(std::move(cameraPermission)),
      microphonePermission_(std::move(microphonePermission)),
      volume_(MediaDefaults::kOutputVolume) {}

// Members go in reverse order of declaration, so the device handles are destroyed before the
// permissions they were given by reference.
MediaBackend::~MediaBackend() = default;

MediaBackend& MediaBackend::instance() {
    // The static initialiser registers the exit routine once, however often instance() is called
    // or the backend replaced.
    static const bool registered = (qAddPostRoutine(releaseAtExit), true);
    Q_UNUSED(registered);
    if (!installed()) installed() = MediaBackendFactory::create();
    return *installed();
}

std::unique_ptr<MediaBackend> MediaBackend::install(std::unique_ptr<MediaBackend> backend) {
    // After the swap the parameter holds the previous backend, so ownership passes to the caller.
    std::swap(installed(), backend);
    return backend;
}

Camera* MediaBackend::camera(int index) {
    return handleFor(cameras_, cameraNames(), index, [this](int i, const QString& name) {
        return createCamera(i, name, *cameraPermission_);
    });
}

Camera* MediaBackend::defaultCamera() {
    return camera(defaultCameraIndex());
}

Microphone* MediaBackend::microphone(int index) {
    return handleFor(microphones_, microphoneNames(), index, [this](int i, const QString& name) {
        return createMicrophone(i, name, *microphonePermission_);
    });
}

Microphone* MediaBackend::defaultMicrophone() {
    return microphone(defaultMicrophoneIndex());
}

DevicePermission& MediaBackend::permission(DeviceKind kind) const {
    return kind == DeviceKind::Camera ? *cameraPermission_ : *microphonePermission_;
}

void MediaBackend::setVolume(double volume) {
    // NaN would pass through clamp and never equal the stored volume, so it is turned into silence
    // first. A request for 1.7 becomes 1.0, and signals nothing if the volume is already 1.0.
    const double clamped = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    if (clamped == volume_) return;
    volume_ = clamped;
    emit volumeChanged(volume_);
}

SoundChannel* MediaBackend::playSound(const QUrl& source, double volume, int loops) {
    SoundChannel* channel = createChannel(source, volume, loops);
    if (channel) {
        // Parenting gives the backend ownership of the channel, and the connection passes later
        // volume changes on to it.
        channel->setParent(this);
        connect(this, &MediaBackend::volumeChanged, channel, &SoundChannel::setAppVolume);
    }
    return channel;
}

std::unique_ptr<AudioPlayback> MediaBackend::createAudioPlayback() {
    return std::make_unique<CountingAudioPlayback>();
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_MediaBackend.cpp"
