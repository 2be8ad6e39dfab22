/*
 * Appends a QVariant tree to m_out as AMF0, choosing the marker from each value's type and
 * recursing through lists and maps. No AMF0 references are written, so a container that occurs
 * twice is encoded twice. Nothing reports failure: a value with no mapping becomes Null.
 */
#include "platform/rtmp/Amf0Writer.h"

#include <QDateTime>

#include "platform/rtmp/Amf0Marker.h"
#include "platform/rtmp/Amf3Writer.h"
#include "platform/rtmp/AmfValue.h"

namespace rtmp {

// UnknownType is the id of an invalid QVariant, which therefore stays an AMF0 Undefined in both
// modes.
bool Amf0Writer::isPrimitive(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QString:
            return true;
        default:
            return false;
    }
}

void Amf0Writer::writeValue(const QVariant& value) {
    // Tested before any AMF0 container opens, so in this mode a list or map goes to one Amf3Writer
    // with everything inside it.
    if (m_mode == Mode::Amf3Complex && !isPrimitive(value)) {
        writeAmf3(value);
        return;
    }
    const int type = value.metaType().id();
    if (!value.isValid()) {
        m_out.writeU8(Amf0Marker::Undefined);
    } else if (type == QMetaType::Nullptr) {
        m_out.writeU8(Amf0Marker::Null);
    } else if (type == QMetaType::Bool) {
        m_out.writeU8(Amf0Marker::Boolean);
        m_out.writeU8(value.toBool() ? 1 : 0);
    } else if (type == QMetaType::QString) {
        writeString(value.toString());
    } else if (type == QMetaType::QDateTime || type == QMetaType::QDate) {
        m_out.writeU8(Amf0Marker::Date);
        m_out.writeDouble(double(value.toDateTime().toMSecsSinceEpoch()));
        // The milliseconds are already UTC, so the time zone field the format requires is zero.
        m_out.writeU16(0);
    } else if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        const QVariantList list = value.toList();
        m_out.writeU8(Amf0Marker::StrictArray);
        m_out.writeU32(quint32(list.size()));
        for (const QVariant& item : list) writeValue(item);
    } else if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        m_out.writeU8(Amf0Marker::Object);
        writeProperties(value.toMap());
    } else if (type == qMetaTypeId<TypedObject>()) {
        const auto object = value.value<TypedObject>();
        m_out.writeU8(Amf0Marker::TypedObject);
        const QByteArray name = object.className.toUtf8().left(0xFFFF);
        m_out.writeU16(quint16(name.size()));
        m_out.writeBytes(name);
        writeProperties(object.members);
    } else if (type == qMetaTypeId<MixedArray>() || type == QMetaType::QByteArray) {
        writeAmf3(value);  // AMF0 has no form for these
    } else if (value.canConvert<double>() && type != QMetaType::QChar) {
        // This test has to follow the exact types, because strings and byte arrays also convert to
        // double and would be sent as numbers. Integers of each width become doubles, exact up to
        // 2^53. QChar is held back so that it reaches the string branch.
        m_out.writeU8(Amf0Marker::Number);
        m_out.writeDouble(value.toDouble());
    } else if (value.canConvert<QString>()) {
        writeString(value.toString());
    } else {
        m_out.writeU8(Amf0Marker::Null);
    }
}

void Amf0Writer::writeString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The limit applies to encoded bytes: 30000 characters of three bytes each make 90000 and need
    // LongString, while 65535 bytes still fit the 16-bit length.
    if (utf8.size() > 0xFFFF) {
        m_out.writeU8(Amf0Marker::LongString);
        m_out.writeU32(quint32(utf8.size()));
    } else {
        m_out.writeU8(Amf0Marker::String);
        m_out.writeU16(quint16(utf8.size()));
    }
    m_out.writeBytes(utf8);
}

void Amf0Writer::writeProperties(const QVariantMap& members) {
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // An empty name would read as the end of the list, and a longer one would not fit its
        // length field, so such a property is dropped together with its value.
        if (name.isEmpty() || name.size() > 0xFFFF) continue;
        m_out.writeU16(quint16(name.size()));
        m_out.writeBytes(name);
        writeValue(it.value());
    }
    // The bytes 00 00 09 close the list, even one with no properties.
    m_out.writeU16(0);
    m_out.writeU8(Amf0Marker::ObjectEnd);
}

void Amf0Writer::writeAmf3(const QVariant& value) {
    m_out.writeU8(Amf0Marker::AvmPlus);
    Amf3Writer amf3;
    amf3.writeValue(value);
    m_out.writeBytes(amf3.data());
}

}  // namespace rtmp
