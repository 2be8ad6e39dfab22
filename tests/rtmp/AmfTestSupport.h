/*
 * Shared helpers for the AMF tests: hex text to bytes, and one-value encode and decode for each
 * format. Each call uses a new writer or reader, so no reference tables carry over between calls.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "platform/rtmp/Amf0Reader.h"
#include "platform/rtmp/Amf0Writer.h"
#include "platform/rtmp/Amf3Reader.h"
#include "platform/rtmp/Amf3Writer.h"

namespace rtmp::test {

inline QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

inline QByteArray encode3(const QVariant& value) {
    Amf3Writer writer;
    writer.writeValue(value);
    return writer.take();
}

// Succeeds only if one value was read and used up all the bytes. With leftover bytes it returns
// false although out may already hold the value.
inline bool decode3(const QByteArray& bytes, QVariant& out, QString* error = nullptr) {
    ByteCursor cursor(bytes);
    Amf3Reader reader(cursor);
    const bool ok = reader.readValue(out) && cursor.atEnd();
    if (error) *error = reader.error();
    return ok;
}

inline QByteArray encode0(const QVariant& value) {
    Amf0Writer writer;
    writer.writeValue(value);
    return writer.take();
}

inline bool decode0(const QByteArray& bytes, QVariant& out, QString* error = nullptr) {
    ByteCursor cursor(bytes);
    Amf0Reader reader(cursor);
    const bool ok = reader.readValue(out) && cursor.atEnd();
    if (error) *error = reader.error();
    return ok;
}

}  // namespace rtmp::test
