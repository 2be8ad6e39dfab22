#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "shared/model/vo/RecordFields.h"

namespace shared {

// Reading a server's records, which arrive from the network and are trusted in nothing:
// any field may be missing or of another type.
class WireRecord {
public:
    // The one record a server call carries; none when the first argument is not a record.
    static std::optional<QVariantMap> recordOf(const QVariantList& args);
    // An answer has failed only when its `result` is 0 as a number ("0" too); a missing or
    // null `result` never counts as failed.
    static bool isFailed(const QVariantMap& answer);
    // Loose numeric equality: the text "2" equals 2, a missing value equals nothing.
    static bool equalsNumber(const QVariant& value, int number);
    // Whether the member record's field (a text field such as `hash` or `roomUserHash`) equals
    // the value as text; an absent value equals an unset field. No record: never.
    template <class Record>
    static bool isOwn(const Record* me, const QString& field, const QVariant& value) {
        return me && RecordFields::fieldEquals(RecordFields::of(*me), field, value);
    }
};

}  // namespace shared
