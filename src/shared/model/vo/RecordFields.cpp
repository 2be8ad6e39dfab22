/*
 * Moves values between loosely typed variants and a gadget's declared properties. Every access
 * looks the property up by name in the meta-object, and the property's declared type then chooses
 * the conversion or the comparison. copyRecord feeds each server key through fieldNameOf into
 * store, while fieldEquals reads the property back and compares it without changing it. Absence is
 * kept apart from emptiness throughout: an invalid variant, a null pointer value or a null QString
 * is absent, while "" is a real value.
 */
#include "shared/model/vo/RecordFields.h"

#include <QMetaProperty>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace shared {

namespace {

const QString OWN_RECORD_FLAG = QStringLiteral("isMe");

std::optional<QMetaProperty> propertyOf(const QMetaObject* meta, const QString& field) {
    const int index = meta->indexOfProperty(field.toUtf8().constData());
    if (index < 0) {
        return std::nullopt;
    }
    return meta->property(index);
}

// Only these types take the numeric paths; a bool is left out, so toText can write it as "true"
// and fieldEquals can refuse it against a text field.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// A text read as a number: surrounding blanks ignored, an empty text is 0, "0x" prefixes hex.
double parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return 0.0;
    }
    bool ok = false;
    // "0x1F" gives 31, while "0x" alone gives NaN. A signed "-0x10" does not match the prefix and
    // fails as a decimal, so it is NaN too.
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qulonglong hex = t.mid(2).toULongLong(&ok, 16);
        return ok ? double(hex) : std::numeric_limits<double>::quiet_NaN();
    }
    const double d = t.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

double numberOf(const QVariant& v) {
    if (isNumber(v)) {
        return v.toDouble();
    }
    if (isText(v)) {
        return parseNumber(v.toString());
    }
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool() ? 1.0 : 0.0;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Truncation toward zero with 32-bit wrap-around, as an integer coercion does.
int truncateToInt32(double d) {
    // NaN and infinities must go before the cast below, whose result would be undefined for them.
    // This is also how a text that is no number ends up as 0 in an integer field.
    if (!std::isfinite(d)) {
        return 0;
    }
    const double t = std::trunc(d);
    // The remainder keeps the sign of t, so a negative one is lifted into the unsigned range
    // before the cast: -1.5 becomes -1, then 4294967295, and its bits read back as -1. In the same
    // way 3000000000 wraps to -1294967296.
    const double m = std::fmod(t, 4294967296.0);
    const double wrapped = m < 0 ? m + 4294967296.0 : m;
    const auto bits = static_cast<quint32>(wrapped);
    return static_cast<int>(bits);
}

QString decimalText(double d) {
    if (std::isnan(d)) {
        return QStringLiteral("NaN");
    }
    if (std::isinf(d)) {
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    }
    // Catches negative zero as well, which would otherwise be written "-0".
    if (d == 0) {
        return QStringLiteral("0");
    }
    // Whole numbers past the range of a 64-bit integer are still written digit by digit.
    if (d == std::trunc(d) && std::fabs(d) < 1e21) {
        return QString::number(d, 'f', 0);
    }
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written "0.3". Whole numbers
    // from 1e21 up also come here and get an exponent.
    return QString::number(d, 'g', 15);
}

// Integer, real and flag fields have no unset state here, so this is false for them, even for a
// real field that holds NaN.
bool isUnsetField(const QVariant& fieldValue) {
    if (fieldValue.typeId() == QMetaType::QString) {
        return fieldValue.toString().isNull();
    }
    if (fieldValue.typeId() == QMetaType::QVariant || !fieldValue.isValid()) {
        return !fieldValue.isValid() || fieldValue.isNull();
    }
    return false;
}

}  // namespace

bool RecordFields::isAbsent(const QVariant& value) {
    return !value.isValid() || value.typeId() == QMetaType::Nullptr ||
           (isText(value) && value.toString().isNull());
}

int RecordFields::toInteger(const QVariant& value) {
    return isAbsent(value) ? 0 : truncateToInt32(numberOf(value));
}

// NaN stands for "no number" and equals nothing, so a caller comparing the result with == gets
// false for absent or unreadable input.
double RecordFields::toReal(const QVariant& value) {
    return isAbsent(value) ? std::numeric_limits<double>::quiet_NaN() : numberOf(value);
}

QString RecordFields::toText(const QVariant& value) {
    if (isAbsent(value)) {
        return QString();
    }
    if (isNumber(value)) {
        return decimalText(value.toDouble());
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
    return value.toString();
}

bool RecordFields::toFlag(const QVariant& value) {
    if (isAbsent(value)) {
        return false;
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (isNumber(value)) {
        const double d = value.toDouble();
        return d != 0 && !std::isnan(d);
    }
    // Only the empty text is false; "0" and "false" are both true.
    if (isText(value)) {
        return !value.toString().isEmpty();
    }
    // Whatever else is valid counts as true, an empty list or map included.
    return true;
}

bool RecordFields::declares(ConstRef record, const QString& field) {
    return propertyOf(record.meta, field).has_value();
}

bool RecordFields::store(Ref record, const QString& field, const QVariant& value) {
    const auto property = propertyOf(record.meta, field);
    if (!property) {
        return false;
    }
    QVariant converted;
    // The switch goes by the declared type of the field, not by the type of the value, so a field
    // keeps its type whatever the server sends.
    switch (property->typeId()) {
        case QMetaType::Int:
            converted = toInteger(value);
            break;
        case QMetaType::Double:
            // A null from the server is a value and stores 0; only an absent one leaves the
            // field unset.
            converted = value.typeId() == QMetaType::Nullptr ? 0.0 : toReal(value);
            break;
        case QMetaType::QString:
            converted = toText(value);
            break;
        case QMetaType::Bool:
            converted = toFlag(value);
            break;
        default:
            // A null is turned into an invalid variant as well, so isUnsetField later sees both
            // cases alike.
            converted = isAbsent(value) ? QVariant() : value;
            break;
    }
    return property->writeOnGadget(record.gadget, converted);
}

QVariant RecordFields::read(ConstRef record, const QString& field) {
    const auto property = propertyOf(record.meta, field);
    return property ? property->readOnGadget(record.gadget) : QVariant();
}

void RecordFields::copyRecord(Ref record, const QVariantMap& source) {
    // Keys come in sorted order, so when two of them name one field the later wins: "roomId" sorts
    // before "room_id", and the value of "room_id" stays.
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        const QString field = fieldNameOf(it.key());
        // The test is made on the converted name, so "is_me" is skipped along with "isMe". Keys
        // that the record does not declare are dropped by store.
        if (field != OWN_RECORD_FLAG) {
            store(record, field, it.value());
        }
    }
}

bool RecordFields::fieldEquals(ConstRef record, const QString& field, const QVariant& value) {
    const auto property = propertyOf(record.meta, field);
    if (!property) {
        return false;
    }
    const QVariant current = property->readOnGadget(record.gadget);
    // Absence is settled before the switch; otherwise a null text would be compared as if it were
    // a value.
    if (isAbsent(value)) {
        return isUnsetField(current);
    }
    switch (property->typeId()) {
        case QMetaType::Bool:
            // A flag is matched with the truth of a number, so true equals 2 as well as 1. A text
            // never matches a flag, not even "true".
            return value.typeId() == QMetaType::Bool || isNumber(value)
                       ? current.toBool() == (numberOf(value) != 0)
                       : false;
        case QMetaType::QString:
            // An unset text differs from every present value, the empty text included.
            if (current.toString().isNull()) {
                return false;
            }
            if (isText(value)) {
                return current.toString() == value.toString();
            }
            // "2.0" in the field equals the number 2 but not the text "2", since two texts are
            // compared character by character.
            return isNumber(value) && parseNumber(current.toString()) == value.toDouble();
        case QMetaType::Int:
        case QMetaType::Double: {
            const double have = current.toDouble();
            // A flag counts as 1 or 0 here, and a text that is no number becomes NaN and matches
            // nothing.
            const double want = numberOf(value);
            return !std::isnan(have) && have == want;
        }
        default:
            return current == value;
    }
}

QString RecordFields::fieldNameOf(const QString& key) {
    if (!key.contains(u'_')) {
        return key;
    }
    // The whole key is lowered first, so "Room_ID" gives "roomId".
    const QStringList parts = key.toLower().split(u'_');
    QString out = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Doubled or trailing underscores leave empty parts, which have no first letter to raise:
        // "a__b" gives "aB".
        if (!part.isEmpty()) {
            out += part.first(1).toUpper() + part.sliced(1);
        }
    }
    return out;
}

}  // namespace shared
