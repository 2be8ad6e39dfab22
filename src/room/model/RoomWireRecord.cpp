/*
 * Reads records out of received call arguments and compares their fields with numbers and with the
 * own member. Absent values are sorted out before a number is read from them, so a missing field
 * is never judged by whatever it would convert to.
 */
#include "room/model/RoomWireRecord.h"

#include "platform/rtmp/TypedObject.h"
#include "room/constant/RoomAppConst.h"
#include "room/model/vo/RecordFields.h"
#include "room/model/vo/RoomClientVO.h"

namespace room {

std::optional<QVariantMap> RoomWireRecord::recordOf(const QVariantList& args) {
    if (args.isEmpty()) return std::nullopt;
    const QVariant& first = args.first();
    if (first.typeId() == QMetaType::QVariantMap) return first.toMap();
    // The exact type check refuses values that could merely be converted to a typed object.
    if (first.canConvert<rtmp::TypedObject>() &&
        first.metaType() == QMetaType::fromType<rtmp::TypedObject>()) {
        return first.value<rtmp::TypedObject>().members;
    }
    return std::nullopt;
}

bool RoomWireRecord::isFailed(const QVariantMap& answer) {
    const QVariant result = answer.value(QStringLiteral("result"));
    // An answer without a result counts as not failed.
    if (RecordFields::isAbsent(result)) return false;
    return RecordFields::toReal(result) == RoomAppConst::RESULT_FAILED;
}

bool RoomWireRecord::equalsNumber(const QVariant& value, int number) {
    return !RecordFields::isAbsent(value) && RecordFields::toReal(value) == number;
}

bool RoomWireRecord::isOwn(const RoomClientVO* me, const QString& field, const QVariant& value) {
    // While the own member is unknown nothing is own, so a negated test then accepts every record.
    return me && RecordFields::fieldEquals(RecordFields::of(*me), field, value);
}

}  // namespace room
