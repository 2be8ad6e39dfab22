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

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_DevicePermission.cpp"
