#pragma once

#include <QString>
#include <QVariant>

#include "platform/rtmp/ByteCursor.h"

namespace rtmp {

// Decodes AMF0 values, including values switched to AMF3 by the avmplus-object marker (each
// switched value is its own AMF3 reference context). One function per production; each
// returns false on malformed input with error() saying why.
class Amf0Reader {
public:
    explicit Amf0Reader(ByteCursor& cursor) : m_in(cursor) {}

    bool readValue(QVariant& out);
    bool atEnd() const { return m_in.atEnd(); }
    const QString& error() const { return m_error; }

    // Reads values until the input ends.
    static bool readAll(const QByteArray& bytes, QVariantList& out, QString& error);

private:
    bool readNumber(QVariant& out);
    bool readBoolean(QVariant& out);
    bool readShortString(QString& out);
    bool readLongString(QString& out);
    bool readProperties(QVariantMap& out);
    bool readObject(QVariant& out);
    bool readTypedObject(QVariant& out);
    bool readEcmaArray(QVariant& out);
    bool readStrictArray(QVariant& out);
    bool readDate(QVariant& out);
    bool readReference(QVariant& out);
    bool readAvmPlus(QVariant& out);
    bool fail(const QString& why);

    ByteCursor& m_in;
    int m_depth = 0;
    QVariantList m_objects;
    QString m_error;
};

}  // namespace rtmp
