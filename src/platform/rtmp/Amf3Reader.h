#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/rtmp/ByteCursor.h"

namespace rtmp {

// Decodes AMF3 values from a cursor. One function per production of the format; each returns
// false on malformed input with error() saying why, and never reads past the cursor's bytes.
// A reader is one reference context: its string, object and traits tables live as long as it.
class Amf3Reader {
public:
    explicit Amf3Reader(ByteCursor& cursor, int depth = 0) : m_in(cursor), m_depth(depth) {}

    bool readValue(QVariant& out);
    const QString& error() const { return m_error; }

private:
    struct Traits {
        QString className;
        QStringList sealedNames;
        bool dynamic = false;
    };

    bool readU29(quint32& out);
    bool readInteger(QVariant& out);
    bool readDouble(QVariant& out);
    bool readStringValue(QVariant& out);
    bool readUtf8Vr(QString& out);
    bool readXml(QVariant& out);
    bool readDate(QVariant& out);
    bool readArray(QVariant& out);
    bool readObject(QVariant& out);
    bool readTraits(quint32 header, Traits& out);
    bool readDynamicMembers(QVariantMap& members);
    bool readByteArray(QVariant& out);
    bool readObjectReference(quint32 header, QVariant& out);
    bool checkCount(quint32 count);
    bool fail(const QString& why);

    ByteCursor& m_in;
    int m_depth;
    QStringList m_strings;
    QVariantList m_objects;
    QList<Traits> m_traits;
    QString m_error;
};

}  // namespace rtmp
