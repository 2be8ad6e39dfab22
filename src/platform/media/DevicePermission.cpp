#include "platform/media/DevicePermission.h"

namespace media {

DevicePermission::DevicePermission(DeviceKind kind, PermissionStatus initial, QObject* parent)
    : QObject(parent), kind_(kind), status_(initial) {}

bool DevicePermission::request() {
    // A platform without prompts has nothing to ask; only an undecided status counts as failure.
    return status_ != PermissionStatus::Unknown;
}

void DevicePermission::answer(PermissionStatus status) {
    status_ = status;
    emit statusChanged(status);
}

}  // namespace media

// Keeps this class's meta-object in its own object file.
#include "moc_DevicePermission.cpp"
