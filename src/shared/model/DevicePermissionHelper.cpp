/*
 * Asks for the camera and microphone permissions and runs a stored callback once the question is
 * settled. The callback carries no result: a refusal, an unsupported device and a missing one all
 * end in the same call, and the isGranted methods tell the outcome. Callers store the callback
 * first and request afterwards, because a status that is already decided is answered during
 * storing and request() then does nothing. Each device has its own Asking, which holds the
 * callback and the connection that waits for the answer.
 */
#include "shared/model/DevicePermissionHelper.h"

#include "platform/media/MediaBackend.h"

namespace shared {

namespace {

template <class Device>
QMetaObject::Connection onPermissionAnswer(Device* device, std::function<void()> answered) {
    // The device is also the connection's context, so the connection goes when the device does.
    return QObject::connect(device, &Device::permissionStatusChanged, device,
                            [answered = std::move(answered)] { answered(); });
}

}  // namespace

// The listeners refer to camera_ and microphone_ by reference and must not outlive them.
DevicePermissionHelper::~DevicePermissionHelper() {
    stopListening(camera_);
    stopListening(microphone_);
}

bool DevicePermissionHelper::isCamPermissionGranted() {
    return permissionOf(media::DeviceKind::Camera).isGranted();
}

bool DevicePermissionHelper::isMicPermissionGranted() {
    return permissionOf(media::DeviceKind::Microphone).isGranted();
}

void DevicePermissionHelper::setCamPermissionFunc(Callback callback) {
    store(camera_, std::move(callback));
}

void DevicePermissionHelper::requestCamPermission() {
    request(camera_);
}

void DevicePermissionHelper::setMicPermissionFunc(Callback callback) {
    store(microphone_, std::move(callback));
}

void DevicePermissionHelper::requestMicPermission() {
    request(microphone_);
}

void DevicePermissionHelper::dealloc() {
    for (Asking* asking : {&camera_, &microphone_}) {
        // Also frees what the callback captured; in GetDevicePermissionCommand that is the pointer
        // keeping the command alive.
        asking->callback = nullptr;
        stopListening(*asking);
    }
}

media::DevicePermission& DevicePermissionHelper::permissionOf(media::DeviceKind kind) {
    return media::MediaBackend::instance().permission(kind);
}

void DevicePermissionHelper::store(Asking& asking, Callback callback) {
    asking.callback = std::move(callback);
    if (permissionOf(asking.kind).status() != media::PermissionStatus::Unknown) {
        // Runs before the setter returns, so a caller has to check afterwards whether it was
        // already answered, or whether the helper is still there.
        runCallback(asking);
    }
}

void DevicePermissionHelper::request(Asking& asking) {
    auto& backend = media::MediaBackend::instance();
    const bool isCamera = asking.kind == media::DeviceKind::Camera;
    if (!(isCamera ? backend.isCameraSupported() : backend.isMicrophoneSupported())) {
        // Nobody can be asked about an unsupported device, so it counts as answered and the
        // caller's sequence goes on.
        runCallback(asking);
        return;
    }
    media::DevicePermission& permission = backend.permission(asking.kind);
    // A decided status was answered when the callback was stored; a second request while
    // one waits would answer twice.
    if (permission.status() != media::PermissionStatus::Unknown || asking.listener) {
        return;
    }
    QObject* handle = isCamera ? static_cast<QObject*>(backend.defaultCamera())
                               : static_cast<QObject*>(backend.defaultMicrophone());
    if (!handle) {
        runCallback(asking);
        return;
    }
    // Listening starts before the request so that an answer given during request() is not missed.
    listenOnce(asking, handle);
    if (!permission.request()) {
        // No answer will be waited for, so the listener goes first and the callback runs directly.
        stopListening(asking);
        runCallback(asking);
    }
}

void DevicePermissionHelper::listenOnce(Asking& asking, QObject* handle) {
    asking.handle = handle;
    auto answered = [&asking] {
        // Every answer is reported, a repeated one too; the asking ends at the first.
        stopListening(asking);
        // Comes last because the callback may destroy the helper, and asking with it.
        runCallback(asking);
    };
    if (auto* camera = qobject_cast<media::Camera*>(handle)) {
        asking.listener = onPermissionAnswer(camera, answered);
    } else if (auto* microphone = qobject_cast<media::Microphone*>(handle)) {
        asking.listener = onPermissionAnswer(microphone, answered);
    }
}

void DevicePermissionHelper::stopListening(Asking& asking) {
    QObject::disconnect(asking.listener);
    // An empty listener is how request() knows that no question is waiting.
    asking.listener = {};
    asking.handle.clear();
}

void DevicePermissionHelper::runCallback(const Asking& asking) {
    // A copy, so that a callback that deallocs or releases the helper finishes safely.
    if (Callback callback = asking.callback) {
        callback();
    }
}

}  // namespace shared
