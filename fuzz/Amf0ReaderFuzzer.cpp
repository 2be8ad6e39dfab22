/*
 * Hands the fuzzer's bytes to the AMF0 reader and drops the outcome, since rejected input is no
 * failure.
 */
#include <cstddef>
#include <cstdint>

#include "platform/rtmp/Amf0Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QVariantList values;
    QString error;
    rtmp::Amf0Reader::readAll(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                              values, error);
    return 0;
}
