/*
 * Turns a QVariant tree into AMF3 bytes by recursion: writeValue picks a branch by metatype, the
 * branch emits its marker and body, and containers call writeValue again for their items. In a
 * length header a lowest bit of 1 means that the content follows inline. The string and traits
 * tables number their entries in the order of first writing, because a decoder rebuilds the same
 * indices from that order. Arrays, objects, dates and byte arrays are written in full each time.
 */
#include "platform/rtmp/Amf3Writer.h"

#include <QDateTime>

#include "platform/rtmp/Amf3Marker.h"
#include "platform/rtmp/AmfValue.h"

namespace rtmp {

namespace {

// The range of a signed 29-bit integer, -268435456 to 268435455; numbers outside it go out as
// doubles.
constexpr qint64 kIntMin = -(1 << 28);
constexpr qint64 kIntMax = (1 << 28) - 1;

}  // namespace

// Seven bits per byte, highest first, with 0x80 set on a byte that has a successor. For example
// 300 becomes 0x82 0x2C, since 300 >> 7 is 2 and 300 & 0x7F is 44.
void Amf3Writer::writeU29(quint32 value) {
    value &= 0x3FFFFFFF;
    if (value < 0x80) {
        m_out.writeU8(quint8(value));
    } else if (value < 0x4000) {
        m_out.writeU8(quint8((value >> 7) | 0x80));
        m_out.writeU8(quint8(value & 0x7F));
    } else if (value < 0x200000) {
        m_out.writeU8(quint8((value >> 14) | 0x80));
        m_out.writeU8(quint8(((value >> 7) & 0x7F) | 0x80));
        m_out.writeU8(quint8(value & 0x7F));
    } else {
        // The shifts are 22, 15 and 8 because the fourth byte carries eight bits in full: 0x200000
        // is written as 0x80 0xC0 0x80 0x00.
        m_out.writeU8(quint8((value >> 22) | 0x80));
        m_out.writeU8(quint8(((value >> 15) & 0x7F) | 0x80));
        m_out.writeU8(quint8(((value >> 8) & 0x7F) | 0x80));
        m_out.writeU8(quint8(value & 0xFF));
    }
}

void Amf3Writer::writeValue(const QVariant& value) {
    const int type = value.metaType().id();
    if (!value.isValid()) {
        m_out.writeU8(Amf3Marker::Undefined);
    } else if (type == QMetaType::Nullptr) {
        m_out.writeU8(Amf3Marker::Null);
    } else if (type == QMetaType::Bool) {
        m_out.writeU8(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
    } else if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
               type == QMetaType::ULongLong || type == QMetaType::Double ||
               type == QMetaType::Float || type == QMetaType::Short || type == QMetaType::UShort ||
               type == QMetaType::Long || type == QMetaType::ULong) {
        writeNumber(value);
    } else if (type == QMetaType::QString) {
        m_out.writeU8(Amf3Marker::String);
        writeUtf8Vr(value.toString());
    } else if (type == QMetaType::QByteArray) {
        writeByteArray(value.toByteArray());
    } else if (type == QMetaType::QDateTime || type == QMetaType::QDate) {
        writeDate(value);
    } else if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        writeList(value.toList());
    } else if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        writeAnonymousObject(value.toMap());
    } else if (type == qMetaTypeId<TypedObject>()) {
        writeTypedObject(value.value<TypedObject>());
    } else if (type == qMetaTypeId<MixedArray>()) {
        writeMixedArray(value.value<MixedArray>());
    } else if (value.canConvert<QString>()) {
        // Types without a branch of their own arrive as text, and those without a string form as
        // null.
        m_out.writeU8(Amf3Marker::String);
        writeUtf8Vr(value.toString());
    } else {
        m_out.writeU8(Amf3Marker::Null);
    }
}

void Amf3Writer::writeNumber(const QVariant& value) {
    const int type = value.metaType().id();
    const bool integral = type != QMetaType::Double && type != QMetaType::Float;
    if (integral && type == QMetaType::ULongLong) {
        const quint64 u = value.toULongLong();
        if (u <= quint64(kIntMax)) {
            m_out.writeU8(Amf3Marker::Integer);
            writeU29(quint32(u));
            return;
        }
    } else if (integral) {
        const qint64 i = value.toLongLong();
        if (i >= kIntMin && i <= kIntMax) {
            m_out.writeU8(Amf3Marker::Integer);
            // Two's complement cut to 29 bits: -1 becomes 0x1FFFFFFF, written as four 0xFF bytes.
            writeU29(quint32(i) & 0x1FFFFFFF);
            return;
        }
    }
    m_out.writeU8(Amf3Marker::Double);
    m_out.writeDouble(value.toDouble());
}

void Amf3Writer::writeUtf8Vr(const QString& text) {
    if (text.isEmpty()) {
        // Length zero with the inline bit. The empty string never enters the table, so it takes up
        // no index.
        writeU29(1);
        return;
    }
    const auto found = m_strings.constFind(text);
    if (found != m_strings.constEnd()) {
        writeU29(quint32(*found) << 1);
        return;
    }
    // The index is the table size before the insertion. Class names, member names and string
    // values share this one table.
    m_strings.insert(text, int(m_strings.size()));
    const QByteArray utf8 = text.toUtf8();
    writeU29((quint32(utf8.size()) << 1) | 1);
    m_out.writeBytes(utf8);
}

void Amf3Writer::writeDate(const QVariant& value) {
    m_out.writeU8(Amf3Marker::Date);
    writeU29(1);
    m_out.writeDouble(double(value.toDateTime().toMSecsSinceEpoch()));
}

void Amf3Writer::writeList(const QVariantList& list) {
    m_out.writeU8(Amf3Marker::Array);
    writeU29((quint32(list.size()) << 1) | 1);
    writeU29(1);  // no associative part
    for (const QVariant& item : list) writeValue(item);
}

void Amf3Writer::writeMixedArray(const MixedArray& array) {
    m_out.writeU8(Amf3Marker::Array);
    writeU29((quint32(array.dense.size()) << 1) | 1);
    for (auto it = array.associative.cbegin(); it != array.associative.cend(); ++it) {
        // An empty key would be read as the end of the associative part, so such an entry is
        // dropped.
        if (it.key().isEmpty()) continue;
        writeUtf8Vr(it.key());
        writeValue(it.value());
    }
    writeU29(1);
    for (const QVariant& item : array.dense) writeValue(item);
}

// Traits are keyed by class and member names so that repeated shapes become references.
void Amf3Writer::writeTraits(const QString& className, const QStringList& sealedNames,
                             bool dynamic) {
    // The zero characters keep the names apart, so that "ab" and the pair "a", "b" give different
    // keys.
    const QString key =
        className + QChar(0) + sealedNames.join(QChar(0)) + (dynamic ? u"\1"_qs : u"\2"_qs);
    const auto found = m_traits.constFind(key);
    if (found != m_traits.constEnd()) {
        writeU29((quint32(*found) << 2) | 1);
        return;
    }
    m_traits.insert(key, int(m_traits.size()));
    // The low bits 3 mean inline object and inline traits, 8 means dynamic, and the sealed count
    // starts at bit 4: two sealed names give 0x23, an anonymous object 0x0B.
    writeU29((quint32(sealedNames.size()) << 4) | (dynamic ? 8 : 0) | 3);
    writeUtf8Vr(className);
    for (const QString& name : sealedNames) writeUtf8Vr(name);
}

void Amf3Writer::writeAnonymousObject(const QVariantMap& members) {
    m_out.writeU8(Amf3Marker::Object);
    writeTraits(QString(), {}, true);
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (it.key().isEmpty()) continue;
        writeUtf8Vr(it.key());
        writeValue(it.value());
    }
    writeU29(1);
}

void Amf3Writer::writeTypedObject(const TypedObject& object) {
    m_out.writeU8(Amf3Marker::Object);
    const QStringList names = object.members.keys();
    writeTraits(object.className, names, false);
    // The values carry no names, so they must follow the order of the names in the traits.
    for (const QString& name : names) writeValue(object.members.value(name));
}

void Amf3Writer::writeByteArray(const QByteArray& bytes) {
    m_out.writeU8(Amf3Marker::ByteArray);
    writeU29((quint32(bytes.size()) << 1) | 1);
    m_out.writeBytes(bytes);
}

}  // namespace rtmp
