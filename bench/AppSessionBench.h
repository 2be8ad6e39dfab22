#pragma once

namespace rtmp::test {
class RtmpNginxFixture;
}

namespace bench {

// The app itself under a private X server: a viewer's launch timed from exec to its first
// requests and partner picture, then a performer's two-shot sampled each minute for CPU and
// resident memory, against ffmpeg and ffplay doing the same work on the same stream shapes.
void appSessions(rtmp::test::RtmpNginxFixture& nginx, double minutes, int seconds);

}  // namespace bench
