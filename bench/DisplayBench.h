#pragma once

namespace rtmp::test {
class RtmpNginxFixture;
}

namespace bench {

// What showing a two-shot costs: a 640x480@15 stream played into the main video and a camera
// of that size in the sub video, against ffmpeg decoding the same stream to nothing; then the
// glass-to-glass latency from capture to the painted picture.
void displayCpu(rtmp::test::RtmpNginxFixture& nginx, int seconds);
void displayLatency(rtmp::test::RtmpNginxFixture& nginx, int seconds);

}  // namespace bench
