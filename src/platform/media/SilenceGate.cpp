#include "platform/media/SilenceGate.h"

#include <algorithm>

namespace media {

bool SilenceGate::admit(int level, int gain, int silenceLevel, int timeoutMs, int chunkMs) {
    if (gain == 0 || silenceLevel <= 0 || level >= silenceLevel) {
        quietMs_ = 0;
        suppressing_ = false;
        return true;
    }
    // Bounded so a long silence cannot overflow the count.
    quietMs_ = std::min(quietMs_ + std::max(0, chunkMs), 1 << 30);
    suppressing_ = quietMs_ >= std::max(0, timeoutMs);
    return !suppressing_;
}

}  // namespace media
