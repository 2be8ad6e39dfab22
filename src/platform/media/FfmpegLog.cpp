/*
 * Lowers FFmpeg's process-wide log level on the first call; later calls change nothing.
 */
#include "platform/media/FfmpegLog.h"

extern "C" {
#include <libavutil/log.h>
}

namespace media {

void FfmpegLog::errorsOnly() {
    static const bool done = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)done;
}

}  // namespace media
