#pragma once

#include <QString>

#include "shared/model/DevicePermissionHelper.h"

// The publisher core's permission helper; made for one asking, never registered.
class Pub_DevicePermissionProxy : public shared::DevicePermissionHelper {
public:
    static inline const QString NAME = QStringLiteral("Pub_DevicePermissionProxy");
};
