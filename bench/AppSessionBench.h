#pragma once

#include <QString>

namespace rtmp::test {
class RtmpNginxFixture;
}

namespace bench {

// The app itself under a private X server: a viewer's launch timed from exec to its first
// requests and partner picture, then a performer's two-shot sampled each minute for CPU and
// resident memory, against ffmpeg and ffplay doing the same media work, paced, on the app's
// own camera frames and sound and the partner's stream. program is the app to run, this
// tree's when empty.
void appSessions(rtmp::test::RtmpNginxFixture& nginx, double minutes, int seconds,
                 const QString& program = {});

}  // namespace bench
