#include <cstddef>
#include <cstdint>

#include "platform/media/AvcConfiguration.h"

// A decoder configuration record as a sequence header carries it: its declared unit length
// size, and the units of the same bytes taken as pictures of that size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int lengthSize = media::AvcConfiguration::lengthSizeOf(bytes);
    if (lengthSize != 0) (void)media::AvcConfiguration::isWellFormed(bytes.mid(6), lengthSize);
    const QList<QByteArray> nals = media::AvcConfiguration::splitAnnexB(bytes);
    (void)media::AvcConfiguration::decoderRecord(nals);
    (void)media::AvcConfiguration::lengthPrefixed(nals);
    return 0;
}
