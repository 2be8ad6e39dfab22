#include <cstddef>
#include <cstdint>

#include "platform/media/AvcConfiguration.h"
#include "platform/media/FlvVideoTag.h"

// The body of a video message as the server relays it, through everything the player reads of
// it before the decoder does: the tag header, then the configuration record of a sequence
// header or the length-prefixed units of a picture.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray payload(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto tag = media::FlvVideoTag::decode(payload);
    if (!tag) return 0;
    if (tag->packetType == media::FlvVideoTag::SequenceHeader) {
        (void)media::AvcConfiguration::lengthSizeOf(tag->data);
    } else {
        for (const int lengthSize : {1, 2, 4}) {
            (void)media::AvcConfiguration::isWellFormed(tag->data, lengthSize);
        }
    }
    (void)media::FlvVideoTag::decode(tag->encode());
    return 0;
}
