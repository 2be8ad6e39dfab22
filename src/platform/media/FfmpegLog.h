#pragma once

namespace media {

// FFmpeg reports every codec's statistics on stderr; the app wants only its errors there.
class FfmpegLog {
public:
    static void errorsOnly();
};

}  // namespace media
