/*
 * Runs one capture for several consumers by counting them: acquire starts it at the first and
 * release stops it at the last. Calling start or stop directly leaves the count alone.
 */
#include "platform/media/CaptureDevice.h"

namespace media {

CaptureDevice::CaptureDevice(int index, QString name, DevicePermission& permission,
                             QObject* parent)
    : QObject(parent), index_(index), name_(std::move(name)), permission_(permission) {
    connect(&permission_, &DevicePermission::statusChanged, this,
            &CaptureDevice::permissionStatusChanged);
}

void CaptureDevice::start() {
    if (active_) return;
    // Set before the backend starts, because Camera drops frames delivered while inactive.
    active_ = true;
    captureStarting();
    startCapture();
}

void CaptureDevice::acquire() {
    if (consumers_++ == 0) start();
}

void CaptureDevice::release() {
    if (consumers_ == 0) return;
    if (--consumers_ == 0) stop();
}

void CaptureDevice::stop() {
    if (!active_) return;
    active_ = false;
    stopCapture();
}

}  // namespace media

#include "moc_CaptureDevice.cpp"
