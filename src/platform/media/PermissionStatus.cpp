/*
 * Turns a permission status into a fixed lowercase word, with "unknown" also covering values
 * outside the enum.
 */
#include "platform/media/PermissionStatus.h"

namespace media {

QString toString(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::Granted:
            return QStringLiteral("granted");
        case PermissionStatus::Denied:
            return QStringLiteral("denied");
        case PermissionStatus::Unknown:
            break;
    }
    return QStringLiteral("unknown");
}

}  // namespace media
