#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>

#include "platform/media/PermissionStatus.h"

namespace media {
class DevicePermission;
}

namespace shared {

// Asks the platform for camera and microphone permission for one asking and calls back once
// the answer is known. The platform keeps the status; this only asks and listens.
class DevicePermissionHelper {
public:
    using Callback = std::function<void()>;

    DevicePermissionHelper() = default;
    ~DevicePermissionHelper();
    DevicePermissionHelper(const DevicePermissionHelper&) = delete;
    DevicePermissionHelper& operator=(const DevicePermissionHelper&) = delete;

    static bool isCamPermissionGranted();
    static bool isMicPermissionGranted();

    // Storing runs the callback at once when the answer is already known.
    void setCamPermissionFunc(Callback callback);
    const Callback& camPermissionFunc() const { return camera_.callback; }
    void requestCamPermission();

    void setMicPermissionFunc(Callback callback);
    const Callback& micPermissionFunc() const { return microphone_.callback; }
    void requestMicPermission();

    // Forgets both callbacks and stops listening; a late answer then runs nothing.
    void dealloc();

private:
    struct Asking {
        media::DeviceKind kind;
        Callback callback;
        QPointer<QObject> handle;
        QMetaObject::Connection listener;
    };

    static media::DevicePermission& permissionOf(media::DeviceKind kind);
    static void store(Asking& asking, Callback callback);
    static void request(Asking& asking);
    static void listenOnce(Asking& asking, QObject* handle);
    static void stopListening(Asking& asking);
    static void runCallback(const Asking& asking);

    Asking camera_{media::DeviceKind::Camera, {}, {}, {}};
    Asking microphone_{media::DeviceKind::Microphone, {}, {}, {}};
};

}  // namespace shared
