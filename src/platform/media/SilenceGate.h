#pragma once

namespace media {

// Silence suppression for a published microphone. Sound below the silence level for the
// silence time-out stops the audio messages until it rises again; a level of 0 never stops
// them. A microphone at gain 0 is muted, not silent: its packets of silence keep flowing,
// so the far side keeps an audio stream and the mute reads as quiet, not as a broken line.
class SilenceGate {
public:
    // True when a chunk of that length, level (0 to 100, after the gain) and gain is sent.
    bool admit(int level, int gain, int silenceLevel, int timeoutMs, int chunkMs);
    bool isSuppressing() const { return suppressing_; }

private:
    int quietMs_ = 0;
    bool suppressing_ = false;
};

}  // namespace media
