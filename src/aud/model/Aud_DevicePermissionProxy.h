#pragma once

#include <QString>

#include "shared/model/DevicePermissionHelper.h"

// The audience core's permission helper; made for one asking, never registered.
class Aud_DevicePermissionProxy : public shared::DevicePermissionHelper {
public:
    static inline const QString NAME = QStringLiteral("Aud_DevicePermissionProxy");
};
