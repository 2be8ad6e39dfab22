#include <cstddef>
#include <cstdint>

#include "platform/media/FlvAudioTag.h"

// The body of an audio message as the server relays it; a tag that decodes names a rate and
// encodes again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray payload(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto tag = media::FlvAudioTag::decode(payload)) {
        (void)tag->sampleRate();
        (void)media::FlvAudioTag::decode(tag->encode());
    }
    return 0;
}
