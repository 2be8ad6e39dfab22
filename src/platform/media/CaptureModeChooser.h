#pragma once

#include <QList>

namespace media {

// Picks the capture format nearest to a request among those a camera offers.
class CaptureModeChooser {
public:
    struct Format {
        int width;
        int height;
        double minFps;
        double maxFps;
    };

    // Index into formats, -1 when there are none. favorArea ranks by closeness of area first
    // and rate second; otherwise the other way round. Aspect only breaks the remaining ties.
    static int choose(const QList<Format>& formats, int width, int height, double fps,
                      bool favorArea);
    // The rate a format runs at for a request: the request clamped to the format's range.
    static double rateFor(const Format& format, double fps);
};

}  // namespace media
