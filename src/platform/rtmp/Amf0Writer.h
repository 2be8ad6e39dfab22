#pragma once

#include <QVariant>

#include "platform/rtmp/ByteWriter.h"

namespace rtmp {

// Encodes QVariant values as AMF0 (mapping in AmfValue.h). In Amf3Complex mode, used for
// connections with object encoding 3, primitives stay AMF0 and every other value is switched
// to AMF3 with the avmplus-object marker, each in a fresh AMF3 context.
class Amf0Writer {
public:
    enum class Mode { Plain, Amf3Complex };

    explicit Amf0Writer(Mode mode = Mode::Plain) : m_mode(mode) {}

    void writeValue(const QVariant& value);
    const QByteArray& data() const { return m_out.data(); }
    QByteArray take() { return m_out.take(); }

private:
    static bool isPrimitive(const QVariant& value);
    void writeString(const QString& text);
    void writeProperties(const QVariantMap& members);
    void writeAmf3(const QVariant& value);

    Mode m_mode;
    ByteWriter m_out;
};

}  // namespace rtmp
