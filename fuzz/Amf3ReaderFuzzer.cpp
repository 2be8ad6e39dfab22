#include <cstddef>
#include <cstdint>

#include "platform/rtmp/Amf3Reader.h"
#include "platform/rtmp/Amf3Writer.h"

// Decodes every value of one reference context; what decodes must encode again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rtmp::ByteCursor cursor(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    rtmp::Amf3Reader reader(cursor);
    rtmp::Amf3Writer writer;
    while (!cursor.atEnd()) {
        QVariant value;
        if (!reader.readValue(value)) break;
        writer.writeValue(value);
    }
    return 0;
}
