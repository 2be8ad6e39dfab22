#pragma once

#include <QString>

#include "shared/model/DevicePermissionHelper.h"

// The one-to-one core's permission helper; made for one asking, never registered.
class DevicePermissionProxy : public shared::DevicePermissionHelper {
public:
    static inline const QString NAME = QStringLiteral("DevicePermissionProxy");
};
