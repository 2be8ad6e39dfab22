#pragma once

#include <QString>

namespace bench {

// What the app's synthetic camera and microphone deliver, written raw for ffmpeg to read as the
// anchors' input: frames of the camera at its size as YUV 4:2:0 (yuv420p), and the
// microphone's tone at its rate as 16-bit mono PCM (s16le). The camera's picture depends on
// the frame number alone, so it is taken at the camera's top rate to save wall time.
class CaptureDump {
public:
    struct Sound {
        int rateKhz = 16;
        int gain = 60;
    };

    static bool write(const QString& videoPath, int width, int height, int frames,
                      const QString& audioPath, const Sound& sound, int audioMs);
};

}  // namespace bench
