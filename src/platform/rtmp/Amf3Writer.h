#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/rtmp/ByteWriter.h"

namespace rtmp {

struct MixedArray;
struct TypedObject;

// Encodes QVariant values as AMF3 (mapping in AmfValue.h). One writer is one reference
// context: repeated strings and object traits are written as references.
class Amf3Writer {
public:
    void writeValue(const QVariant& value);
    const QByteArray& data() const { return m_out.data(); }
    QByteArray take() { return m_out.take(); }

    // The U29 variable-length form; values above 0x1FFFFFFF are cut to 29 bits.
    void writeU29(quint32 value);

private:
    void writeNumber(const QVariant& value);
    void writeUtf8Vr(const QString& text);
    void writeDate(const QVariant& value);
    void writeList(const QVariantList& list);
    void writeMixedArray(const MixedArray& array);
    void writeAnonymousObject(const QVariantMap& members);
    void writeTypedObject(const TypedObject& object);
    void writeTraits(const QString& className, const QStringList& sealedNames, bool dynamic);
    void writeByteArray(const QByteArray& bytes);

    ByteWriter m_out;
    QHash<QString, int> m_strings;
    QHash<QString, int> m_traits;
};

}  // namespace rtmp
