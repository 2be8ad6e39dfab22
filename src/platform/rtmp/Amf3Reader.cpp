/*
 * Parses AMF3 by recursive descent, with readValue() choosing a method from the marker byte.
 * Strings, dates, XML, arrays, objects and byte arrays open with a U29 header whose low bit tells
 * inline content (1) from a reference (0) to something read earlier. Strings, objects and traits
 * have a table each, filled in reading order. An entry added too early, too late or not at all
 * would make later references resolve to the wrong value.
 */
#include "platform/rtmp/Amf3Reader.h"

#include <QDateTime>

#include "platform/rtmp/Amf3Marker.h"
#include "platform/rtmp/AmfDepthGuard.h"
#include "platform/rtmp/AmfValue.h"

namespace rtmp {

bool Amf3Reader::fail(const QString& why) {
    if (m_error.isEmpty()) m_error = why;
    return false;
}

bool Amf3Reader::readValue(QVariant& out) {
    AmfDepthGuard guard(m_depth);
    if (m_depth > amf::kMaxDepth) return fail(u"AMF3: nesting too deep"_qs);
    quint8 marker = 0;
    if (!m_in.readU8(marker)) return fail(u"AMF3: missing marker"_qs);
    switch (marker) {
        case Amf3Marker::Undefined:
            out = QVariant();
            return true;
        case Amf3Marker::Null:
            out = amf::null();
            return true;
        case Amf3Marker::False:
            out = false;
            return true;
        case Amf3Marker::True:
            out = true;
            return true;
        case Amf3Marker::Integer:
            return readInteger(out);
        case Amf3Marker::Double:
            return readDouble(out);
        case Amf3Marker::String:
            return readStringValue(out);
        case Amf3Marker::XmlDocument:
        case Amf3Marker::Xml:
            return readXml(out);
        case Amf3Marker::Date:
            return readDate(out);
        case Amf3Marker::Array:
            return readArray(out);
        case Amf3Marker::Object:
            return readObject(out);
        case Amf3Marker::ByteArray:
            return readByteArray(out);
        default:
            return fail(u"AMF3: unsupported marker %1"_qs.arg(marker));
    }
}

// U29: up to three bytes of 7 bits with a continuation flag, then a full fourth byte.
bool Amf3Reader::readU29(quint32& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
        quint8 byte = 0;
        if (!m_in.readU8(byte)) return fail(u"AMF3: truncated U29"_qs);
        // The fourth byte has no continuation flag and gives all 8 bits to the 21 gathered so far:
        // FF FF FF FF reads as 0x1FFFFFFF, the largest U29.
        if (i == 3) {
            out = (out << 8) | byte;
            return true;
        }
        // The most significant group comes first: 81 00 gives 1, then (1 << 7) | 0 = 128.
        out = (out << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return true;
    }
    return true;
}

bool Amf3Reader::readInteger(QVariant& out) {
    quint32 raw = 0;
    if (!readU29(raw)) return false;
    // Sign-extend the 29-bit two's complement value.
    const qint32 value = (raw & 0x10000000) ? qint32(raw) - (1 << 29) : qint32(raw);
    // With bit 28 set, 0x1FFFFFFF becomes 536870911 - 536870912 = -1, while 0x0FFFFFFF stays
    // 268435455.
    out = value;
    return true;
}

bool Amf3Reader::readDouble(QVariant& out) {
    double value = 0;
    if (!m_in.readDouble(value)) return fail(u"AMF3: truncated double"_qs);
    out = value;
    return true;
}

// String values, member names and class names all come through here and share m_strings. A header
// of 0x07 means 3 bytes follow, and 0x02 refers to entry 1.
bool Amf3Reader::readUtf8Vr(QString& out) {
    quint32 header = 0;
    if (!readU29(header)) return false;
    if (!(header & 1)) {
        const quint32 index = header >> 1;
        if (index >= quint32(m_strings.size())) return fail(u"AMF3: bad string reference"_qs);
        out = m_strings.at(index);
        return true;
    }
    QByteArray bytes;
    if (!m_in.readBytes(header >> 1, bytes)) return fail(u"AMF3: truncated string"_qs);
    out = QString::fromUtf8(bytes);
    // The format sends the empty string inline each time and gives it no index; storing it would
    // shift the index of each string after it.
    if (!out.isEmpty()) m_strings.append(out);
    return true;
}

bool Amf3Reader::readStringValue(QVariant& out) {
    QString text;
    if (!readUtf8Vr(text)) return false;
    out = text;
    return true;
}

// Callers have already found the low bit clear. Dates, XML, arrays, objects and byte arrays are
// numbered together, so a header of 0x04 means the third of them, whatever its type. A container
// still being read yields its empty placeholder.
bool Amf3Reader::readObjectReference(quint32 header, QVariant& out) {
    const quint32 index = header >> 1;
    if (index >= quint32(m_objects.size())) return fail(u"AMF3: bad object reference"_qs);
    out = m_objects.at(index);
    return true;
}

bool Amf3Reader::readXml(QVariant& out) {
    quint32 header = 0;
    if (!readU29(header)) return false;
    if (!(header & 1)) return readObjectReference(header, out);
    QByteArray bytes;
    if (!m_in.readBytes(header >> 1, bytes)) return fail(u"AMF3: truncated XML"_qs);
    out = QString::fromUtf8(bytes);
    // XML is returned as a plain string but numbered among the objects, not in m_strings.
    m_objects.append(out);
    return true;
}

bool Amf3Reader::readDate(QVariant& out) {
    quint32 header = 0;
    if (!readU29(header)) return false;
    if (!(header & 1)) return readObjectReference(header, out);
    double millis = 0;
    if (!m_in.readDouble(millis)) return fail(u"AMF3: truncated date"_qs);
    // NaN fails this comparison as well, so it never reaches the cast.
    if (!(qAbs(millis) <= amf::kMaxDateMillis)) return fail(u"AMF3: invalid date"_qs);
    out = QDateTime::fromMSecsSinceEpoch(qint64(millis), Qt::UTC);
    m_objects.append(out);
    return true;
}

// Each element takes at least one byte, so a count beyond the remaining bytes is a lie.
bool Amf3Reader::checkCount(quint32 count) {
    // The second limit still applies when a large input has enough bytes to back the count.
    if (qsizetype(count) > m_in.remaining() || qsizetype(count) > amf::kMaxElements) {
        return fail(u"AMF3: element count exceeds input"_qs);
    }
    return true;
}

bool Amf3Reader::readArray(QVariant& out) {
    quint32 header = 0;
    if (!readU29(header)) return false;
    if (!(header & 1)) return readObjectReference(header, out);
    const quint32 denseCount = header >> 1;
    if (!checkCount(denseCount)) return false;
    const qsizetype slot = m_objects.size();
    m_objects.append(QVariant(QVariantList()));
    QVariantMap associative;
    // Named members come before the dense items in the input, and an empty name ends them even
    // when there are none, so this call cannot be skipped or moved.
    if (!readDynamicMembers(associative)) return false;
    QVariantList dense;
    dense.reserve(denseCount);
    for (quint32 i = 0; i < denseCount; ++i) {
        QVariant item;
        if (!readValue(item)) return false;
        dense.append(item);
    }
    // An array without named members becomes a plain list; a single named one is enough to make it
    // a MixedArray.
    out = associative.isEmpty() ? QVariant(dense)
                                : QVariant::fromValue(MixedArray{associative, dense});
    m_objects[slot] = out;
    return true;
}

bool Amf3Reader::readDynamicMembers(QVariantMap& members) {
    for (qsizetype count = 0;; ++count) {
        if (count > amf::kMaxElements) return fail(u"AMF3: too many members"_qs);
        QString name;
        if (!readUtf8Vr(name)) return false;
        // The empty name alone ends the list; unlike AMF0, no end marker follows.
        if (name.isEmpty()) return true;
        QVariant value;
        if (!readValue(value)) return false;
        members.insert(name, value);
    }
}

// Bit 0 is known to be set here. Bit 1 clear means a traits reference, so 0x05 refers to entry 1.
// Otherwise bit 2 marks an externalizable class, bit 3 a dynamic one, and the rest counts the
// sealed names: 0x23 is a non-dynamic class with two.
bool Amf3Reader::readTraits(quint32 header, Traits& out) {
    if (!(header & 2)) {
        const quint32 index = header >> 2;
        if (index >= quint32(m_traits.size())) return fail(u"AMF3: bad traits reference"_qs);
        out = m_traits.at(index);
        return true;
    }
    // Such a class defines its own body layout, so its end cannot be found and decoding has to
    // stop.
    if (header & 4) return fail(u"AMF3: externalizable objects are not supported"_qs);
    out.dynamic = (header & 8) != 0;
    const quint32 sealedCount = header >> 4;
    // Each sealed name takes at least its header byte, so the element check fits names too.
    if (!checkCount(sealedCount)) return false;
    if (!readUtf8Vr(out.className)) return false;
    for (quint32 i = 0; i < sealedCount; ++i) {
        QString name;
        if (!readUtf8Vr(name)) return false;
        out.sealedNames.append(name);
    }
    // Stored with its names, so later objects of the class can send a reference in place of the
    // name list.
    m_traits.append(out);
    return true;
}

bool Amf3Reader::readObject(QVariant& out) {
    quint32 header = 0;
    if (!readU29(header)) return false;
    if (!(header & 1)) return readObjectReference(header, out);
    Traits traits;
    if (!readTraits(header, traits)) return false;
    // The slot is taken before the members so that inner references count it.
    const qsizetype slot = m_objects.size();
    m_objects.append(QVariant(QVariantMap()));
    QVariantMap members;
    // Sealed values come without names, in the order the traits list them, and must be read before
    // the dynamic members. A dynamic member that repeats a sealed name replaces its value.
    for (const QString& name : std::as_const(traits.sealedNames)) {
        QVariant value;
        if (!readValue(value)) return false;
        members.insert(name, value);
    }
    if (traits.dynamic && !readDynamicMembers(members)) return false;
    // An empty class name marks an anonymous object, returned as a plain map; a named one keeps
    // its class in a TypedObject.
    out = traits.className.isEmpty() ? QVariant(members)
                                     : QVariant::fromValue(TypedObject{traits.className, members});
    m_objects[slot] = out;
    return true;
}

bool Amf3Reader::readByteArray(QVariant& out) {
    quint32 header = 0;
    if (!readU29(header)) return false;
    if (!(header & 1)) return readObjectReference(header, out);
    QByteArray bytes;
    if (!m_in.readBytes(header >> 1, bytes)) return fail(u"AMF3: truncated byte array"_qs);
    out = bytes;
    // Byte arrays count as objects in the numbering, so each inline one is stored even if nothing
    // refers to it.
    m_objects.append(out);
    return true;
}

}  // namespace rtmp
