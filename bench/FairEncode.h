#pragma once

#include <QString>

namespace bench {

// Our encoder and ffmpeg's command line encode the same raw frames (ffmpeg's test source,
// written once) at the same constant rate factor and thread count; prints both CPU figures
// and their ratio.
void fairEncode(int seconds);

// frames of ffmpeg's test source at the benchmark's size, as bgr0, the layout our camera hands
// its pictures over in.
bool writeRawFrames(const QString& path, int frames);

struct Encoded {
    double cpu = -1;
    qint64 bytes = 0;
};
// ffmpeg's command line encoding the raw frames of path as our encoder does.
Encoded ffmpegEncode(const QString& path, int crf);

}  // namespace bench
