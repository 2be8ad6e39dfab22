/*
 * Tells whether a named room function is switched on: the name must be in the stored map, with a
 * present value numerically equal to FUNCTION_ENABLE.
 */
#include "room/model/RoomFunctionalActivityProxy.h"

#include <cmath>

namespace room {

bool RoomFunctionalActivityProxy::checkActivityEnable(const QString& name) const {
    const QVariantMap functions = vo.functions.toMap();
    if (!vo.functions.isValid() || !functions.contains(name)) {
        return false;
    }
    const QVariant value = functions.value(name);
    return !shared::RecordFields::isAbsent(value) && shared::RecordFields::toReal(value) == FUNCTION_ENABLE;
}

}  // namespace room
