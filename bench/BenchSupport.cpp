/*
 * Helpers shared by the benchmarks: waits that keep the Qt event loop running, CPU and memory
 * readings, ffmpeg's encoder settings and a summary of measured delays.
 */
#include "BenchSupport.h"

#include <sys/resource.h>

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>

namespace bench {

void spin(int ms) {
    // A local loop keeps sockets, timers and painting going during the wait, which a plain sleep
    // would block.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    // Counts 20 ms steps, not the time done itself takes. The final call accepts a condition met
    // during the last step.
    for (int waited = 0; waited < timeoutMs && !done(); waited += 20) spin(20);
    return done();
}

double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLong();
    }
    return -1;
}

QStringList x264Options(int crf) {
    return {"-c:v",       "libx264",
            "-preset",    "veryfast",
            "-tune",      "zerolatency",
            "-profile:v", "baseline",
            "-crf",       QString::number(crf),
            "-g",         QString::number(kFps),
            "-bf",        "0",
            "-threads",   "1",
            "-pix_fmt",   "yuv420p"};
}

Spread spreadOf(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    if (values.isEmpty()) return {};
    // Of 20 sorted values these are indices 10 and 19.
    return {values[values.size() / 2], values[values.size() * 95 / 100], values.size()};
}

}  // namespace bench
