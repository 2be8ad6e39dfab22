#pragma once

#include <QObject>

#include "platform/media/PermissionStatus.h"

namespace media {

// The permission of one device kind. The platform decides; this only reports and asks.
class DevicePermission : public QObject {
    Q_OBJECT
public:
    DevicePermission(DeviceKind kind, PermissionStatus initial, QObject* parent = nullptr);

    DeviceKind kind() const { return kind_; }
    PermissionStatus status() const { return status_; }
    bool isGranted() const { return status_ == PermissionStatus::Granted; }

    // Asks the user. False when asking failed at once; otherwise the answer comes later
    // through statusChanged (or never, when the status was already decided).
    virtual bool request();

signals:
    // Emitted on every answer, also one that repeats the previous status.
    void statusChanged(media::PermissionStatus status);

protected:
    void answer(PermissionStatus status);

private:
    DeviceKind kind_;
    PermissionStatus status_;
};

}  // namespace media
