/*
 * Parses AMF0 by recursive descent over one cursor: readValue() takes a marker byte and hands over
 * to the method for that type, and containers call it again for their members. Objects and arrays
 * each take a slot in m_objects in the order they open, and references index that table. The table
 * lasts as long as the reader, so in readAll() a later value can refer to an earlier one.
 */
#include "platform/rtmp/Amf0Reader.h"

#include <QDateTime>

#include "platform/rtmp/Amf0Marker.h"
#include "platform/rtmp/Amf3Reader.h"
#include "platform/rtmp/AmfDepthGuard.h"
#include "platform/rtmp/AmfValue.h"

namespace rtmp {

// Keeps the first message, so a failure reported further out cannot hide the original cause.
bool Amf0Reader::fail(const QString& why) {
    if (m_error.isEmpty()) m_error = why;
    return false;
}

// Values decoded before a failure stay in out, so the result must be checked before using them.
// Empty input succeeds and appends nothing.
bool Amf0Reader::readAll(const QByteArray& bytes, QVariantList& out, QString& error) {
    ByteCursor cursor(bytes);
    Amf0Reader reader(cursor);
    while (!reader.atEnd()) {
        QVariant value;
        if (!reader.readValue(value)) {
            error = reader.error();
            return false;
        }
        out.append(value);
    }
    return true;
}

bool Amf0Reader::readValue(QVariant& out) {
    AmfDepthGuard guard(m_depth);
    // Each nested container re-enters this method, so the limit stops deeply nested input from
    // exhausting the stack.
    if (m_depth > amf::kMaxDepth) return fail(u"AMF0: nesting too deep"_qs);
    quint8 marker = 0;
    if (!m_in.readU8(marker)) return fail(u"AMF0: missing marker"_qs);
    switch (marker) {
        case Amf0Marker::Number:
            return readNumber(out);
        case Amf0Marker::Boolean:
            return readBoolean(out);
        case Amf0Marker::String: {
            QString text;
            if (!readShortString(text)) return false;
            out = text;
            return true;
        }
        case Amf0Marker::LongString:
        case Amf0Marker::XmlDocument: {
            QString text;
            if (!readLongString(text)) return false;
            out = text;
            return true;
        }
        case Amf0Marker::Object:
            return readObject(out);
        case Amf0Marker::Null:
            out = amf::null();
            return true;
        case Amf0Marker::Undefined:
        case Amf0Marker::Unsupported:
            // Both markers become an invalid QVariant, kept apart from null; Amf0Writer writes an
            // invalid value back as Undefined.
            out = QVariant();
            return true;
        case Amf0Marker::Reference:
            return readReference(out);
        case Amf0Marker::EcmaArray:
            return readEcmaArray(out);
        case Amf0Marker::StrictArray:
            return readStrictArray(out);
        case Amf0Marker::Date:
            return readDate(out);
        case Amf0Marker::TypedObject:
            return readTypedObject(out);
        case Amf0Marker::AvmPlus:
            return readAvmPlus(out);
        default:
            return fail(u"AMF0: unsupported marker %1"_qs.arg(marker));
    }
}

bool Amf0Reader::readNumber(QVariant& out) {
    double value = 0;
    if (!m_in.readDouble(value)) return fail(u"AMF0: truncated number"_qs);
    out = value;
    return true;
}

bool Amf0Reader::readBoolean(QVariant& out) {
    quint8 value = 0;
    if (!m_in.readU8(value)) return fail(u"AMF0: truncated boolean"_qs);
    out = value != 0;
    return true;
}

// Reads no marker, so it serves string values, property names and class names alike. The length
// counts UTF-8 bytes, not characters, and invalid sequences become replacement characters instead
// of failing.
bool Amf0Reader::readShortString(QString& out) {
    quint16 length = 0;
    QByteArray bytes;
    if (!m_in.readU16(length) || !m_in.readBytes(length, bytes)) {
        return fail(u"AMF0: truncated string"_qs);
    }
    out = QString::fromUtf8(bytes);
    return true;
}

bool Amf0Reader::readLongString(QString& out) {
    quint32 length = 0;
    QByteArray bytes;
    if (!m_in.readU32(length) || !m_in.readBytes(qsizetype(length), bytes)) {
        return fail(u"AMF0: truncated long string"_qs);
    }
    out = QString::fromUtf8(bytes);
    return true;
}

// Name/value pairs closed by an empty name and the object-end marker.
bool Amf0Reader::readProperties(QVariantMap& out) {
    for (qsizetype count = 0;; ++count) {
        // The closing empty name takes a turn of the loop too, so exactly kMaxElements properties
        // can still be followed by their end.
        if (count > amf::kMaxElements) return fail(u"AMF0: too many properties"_qs);
        QString name;
        if (!readShortString(name)) return false;
        if (name.isEmpty()) {
            quint8 end = 0;
            if (!m_in.readU8(end) || end != Amf0Marker::ObjectEnd) {
                return fail(u"AMF0: missing object end"_qs);
            }
            return true;
        }
        QVariant value;
        if (!readValue(value)) return false;
        // A repeated name keeps its last value, and the map sorts by key, so the order of the
        // input is lost.
        out.insert(name, value);
    }
}

bool Amf0Reader::readObject(QVariant& out) {
    const qsizetype slot = m_objects.size();
    // Taking the slot before the members keeps the numbering in opening order: an outermost object
    // read first is 0 and the first object inside it 1. Appending afterwards would swap them. A
    // reference to an object that is still open yields this empty map.
    m_objects.append(QVariant(QVariantMap()));
    QVariantMap members;
    if (!readProperties(members)) return false;
    out = members;
    m_objects[slot] = out;
    return true;
}

bool Amf0Reader::readTypedObject(QVariant& out) {
    QString className;
    if (!readShortString(className)) return false;
    const qsizetype slot = m_objects.size();
    m_objects.append(QVariant(QVariantMap()));
    QVariantMap members;
    if (!readProperties(members)) return false;
    out = QVariant::fromValue(TypedObject{className, members});
    m_objects[slot] = out;
    return true;
}

// The count is only a hint; the properties end like an object's.
bool Amf0Reader::readEcmaArray(QVariant& out) {
    quint32 hint = 0;
    if (!m_in.readU32(hint)) return fail(u"AMF0: truncated ECMA array"_qs);
    // Going through readObject() also gives the array its single slot in m_objects. The result is
    // a plain map, so callers cannot tell it from an object.
    return readObject(out);
}

bool Amf0Reader::readStrictArray(QVariant& out) {
    quint32 count = 0;
    if (!m_in.readU32(count)) return fail(u"AMF0: truncated strict array"_qs);
    // Each element needs at least a marker byte, so a count above the remaining bytes cannot be
    // met. This has to come before reserve(), or a few bytes could ask for a huge allocation.
    if (qsizetype(count) > m_in.remaining() || qsizetype(count) > amf::kMaxElements) {
        return fail(u"AMF0: element count exceeds input"_qs);
    }
    const qsizetype slot = m_objects.size();
    m_objects.append(QVariant(QVariantList()));
    QVariantList items;
    items.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QVariant item;
        if (!readValue(item)) return false;
        items.append(item);
    }
    out = items;
    m_objects[slot] = out;
    return true;
}

bool Amf0Reader::readDate(QVariant& out) {
    double millis = 0;
    quint16 timeZone = 0;
    // The time zone is read only to move the cursor past it; the milliseconds are taken as UTC.
    if (!m_in.readDouble(millis) || !m_in.readU16(timeZone)) {
        return fail(u"AMF0: truncated date"_qs);
    }
    // Written as a negated <= so that NaN, which fails every such comparison, is refused before
    // the cast to qint64.
    if (!(qAbs(millis) <= amf::kMaxDateMillis)) return fail(u"AMF0: invalid date"_qs);
    out = QDateTime::fromMSecsSinceEpoch(qint64(millis), Qt::UTC);
    return true;
}

bool Amf0Reader::readReference(QVariant& out) {
    quint16 index = 0;
    if (!m_in.readU16(index)) return fail(u"AMF0: truncated reference"_qs);
    if (index >= m_objects.size()) return fail(u"AMF0: bad reference"_qs);
    out = m_objects.at(index);
    return true;
}

bool Amf0Reader::readAvmPlus(QVariant& out) {
    // Sharing the cursor lets AMF0 reading go on right after the AMF3 value, and passing m_depth
    // carries the current nesting over. The value takes no slot in m_objects here.
    Amf3Reader amf3(m_in, m_depth);
    if (!amf3.readValue(out)) return fail(amf3.error());
    return true;
}

}  // namespace rtmp
