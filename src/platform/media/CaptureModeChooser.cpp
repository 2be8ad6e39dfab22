/*
 * Ranks each format by a tuple of distances from the request and takes the smallest, so a later
 * distance counts only when the earlier ones tie.
 */
#include "platform/media/CaptureModeChooser.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace media {

namespace {

std::tuple<double, double, double> costOf(const CaptureModeChooser::Format& f, int width,
                                          int height, double fps, bool favorArea) {
    const double area = std::abs(double(f.width) * f.height - double(width) * height);
    const double rate = std::abs(CaptureModeChooser::rateFor(f, fps) - fps);
    // Compares the ratios by cross-multiplying: for a 640x480 request, 1280x960 gives 0 and
    // 1280x720 gives 153600.
    const double aspect = std::abs(double(f.width) * height - double(f.height) * width);
    return favorArea ? std::make_tuple(area, rate, aspect) : std::make_tuple(rate, area, aspect);
}

}  // namespace

int CaptureModeChooser::choose(const QList<Format>& formats, int width, int height, double fps,
                               bool favorArea) {
    int best = -1;
    for (int i = 0; i < formats.size(); ++i) {
        // Strictly less, so the earlier of two equal formats wins.
        if (best < 0 || costOf(formats[i], width, height, fps, favorArea) <
                            costOf(formats[best], width, height, fps, favorArea)) {
            best = i;
        }
    }
    return best;
}

double CaptureModeChooser::rateFor(const Format& format, double fps) {
    // std::clamp needs its low bound not above the high one, hence the min.
    return std::clamp(fps, std::min(format.minFps, format.maxFps), format.maxFps);
}

}  // namespace media
