#pragma once

#include <QList>
#include <QStringList>
#include <functional>

namespace bench {

// The high tier as the benchmark runs it.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 15;
constexpr int kQuality = 80;

void spin(int ms);
bool spinUntil(const std::function<bool()>& done, int timeoutMs);
// User plus system time of RUSAGE_SELF or RUSAGE_CHILDREN (waited-for children only).
double cpuSeconds(int who);
long statusKb(const char* field);
// ffmpeg's output options for the H.264 our encoder makes: same preset, tune, profile, key
// frame interval, no B-frames, one thread, the given constant rate factor.
QStringList x264Options(int crf);
// Sorted copy's median and 95th percentile.
struct Spread {
    qint64 median = -1;
    qint64 p95 = -1;
    qsizetype count = 0;
};
Spread spreadOf(QList<qint64> values);

}  // namespace bench
