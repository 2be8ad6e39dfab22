/*
 * Turns a call's loosely typed arguments into one map and tests its numbers through the
 * RecordFields conversions, so a wrong type gives no record or no match rather than an error.
 */
#include "shared/model/WireRecord.h"

#include "platform/rtmp/TypedObject.h"
#include "shared/constant/SharedConst.h"

namespace shared {

std::optional<QVariantMap> WireRecord::recordOf(const QVariantList& args) {
    if (args.isEmpty()) return std::nullopt;
    const QVariant& first = args.first();
    if (first.typeId() == QMetaType::QVariantMap) return first.toMap();
    // The exact type is checked too, because canConvert also accepts types that merely convert.
    if (first.canConvert<rtmp::TypedObject>() &&
        first.metaType() == QMetaType::fromType<rtmp::TypedObject>()) {
        return first.value<rtmp::TypedObject>().members;
    }
    return std::nullopt;
}

bool WireRecord::isFailed(const QVariantMap& answer) {
    const QVariant result = answer.value(QStringLiteral("result"));
    if (RecordFields::isAbsent(result)) return false;
    // An empty, non-null text and a false both convert to 0 here.
    return RecordFields::toReal(result) == SharedConst::RESULT_FAILED;
}

bool WireRecord::equalsNumber(const QVariant& value, int number) {
    return !RecordFields::isAbsent(value) && RecordFields::toReal(value) == number;
}

}  // namespace shared
