// Prints what publishing and playing cost: CPU per minute of publishing against the ffmpeg
// command line doing the same encode, glass-to-glass latency on loopback, and memory over a
// long two-way session. It measures; it asserts nothing.
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "StampCamera.h"
#include "platform/media/CameraStreamSource.h"
#include "platform/media/MicrophoneStreamSource.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/ScriptedPermission.h"
#include "platform/media/StreamPlayer.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "support/RtmpNginxFixture.h"

namespace {

// The high tier as the benchmark runs it.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 15;
constexpr int kQuality = 80;

void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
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

double ourPublishingCpu(rtmp::test::RtmpNginxFixture& nginx, int seconds) {
    media::SyntheticPartnerPublisher::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.fps = kFps;
    options.keyFrameInterval = kFps;
    media::SyntheticPartnerPublisher publisher(options);
    publisher.start(nginx.url(QStringLiteral("live")), QStringLiteral("cpu-ours"));
    if (!spinUntil([&] { return publisher.isPublishing(); }, 10000)) return -1;
    const double before = cpuSeconds(RUSAGE_SELF);
    spin(seconds * 1000);
    return cpuSeconds(RUSAGE_SELF) - before;
}

double ffmpegPublishingCpu(rtmp::test::RtmpNginxFixture& nginx, int seconds) {
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner",
                  "-loglevel",
                  "error",
                  "-re",
                  "-f",
                  "lavfi",
                  "-i",
                  QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(kWidth).arg(kHeight).arg(kFps),
                  "-f",
                  "lavfi",
                  "-i",
                  "sine=frequency=440:sample_rate=16000",
                  "-t",
                  QString::number(seconds),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "veryfast",
                  "-tune",
                  "zerolatency",
                  "-profile:v",
                  "baseline",
                  "-crf",
                  "23",
                  "-g",
                  QString::number(kFps),
                  "-bf",
                  "0",
                  "-pix_fmt",
                  "yuv420p",
                  "-c:a",
                  "libspeex",
                  "-ar",
                  "16000",
                  "-f",
                  "flv",
                  nginx.url(QStringLiteral("live/cpu-ffmpeg"))});
    if (!ffmpeg.waitForStarted(10000)) return -1;
    spinUntil([&] { return ffmpeg.state() == QProcess::NotRunning; }, (seconds + 20) * 1000);
    ffmpeg.waitForFinished(1000);
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

void latency(rtmp::test::RtmpNginxFixture& nginx, int seconds) {
    media::ScriptedPermission permission(media::DeviceKind::Camera, {});
    bench::StampCamera camera(permission);
    camera.setMode(kWidth, kHeight, kFps);
    camera.setQuality(0, kQuality);
    camera.setKeyFrameInterval(kFps);
    rtmp::NetConnection publishing;
    publishing.connect(nginx.url(QStringLiteral("live")));
    spinUntil([&] { return publishing.connected(); }, 10000);
    rtmp::NetStream out(&publishing);
    out.attachCamera(media::CameraStreamSource::of(&camera));
    out.publish(QStringLiteral("latency"));
    spin(1000);

    rtmp::NetConnection playing;
    playing.connect(nginx.url(QStringLiteral("live")));
    spinUntil([&] { return playing.connected(); }, 10000);
    rtmp::NetStream in(&playing);
    media::StreamPlayer player(in);
    QList<qint64> delays;
    QObject::connect(
        &player.videoSink(), &media::VideoFrameSink::frameReceived, [&](const QImage& image) {
            const qint64 sent = camera.capturedAt(bench::StampCamera::readStamp(image));
            if (sent >= 0) delays.append(bench::StampCamera::nowMs() - sent);
        });
    in.play(QStringLiteral("latency"));
    spin(seconds * 1000);
    std::sort(delays.begin(), delays.end());
    if (delays.isEmpty()) {
        std::printf("latency: no frames decoded\n");
        return;
    }
    std::printf(
        "glass-to-glass latency over %d s (%lld frames, %dx%d@%d through nginx): "
        "median %lld ms, p95 %lld ms\n",
        seconds, qlonglong(delays.size()), kWidth, kHeight, kFps,
        qlonglong(delays[delays.size() / 2]), qlonglong(delays[delays.size() * 95 / 100]));
}

void twoWaySession(rtmp::test::RtmpNginxFixture& nginx, double minutes) {
    const long startRss = statusKb("VmRSS:");
    media::SyntheticPartnerPublisher::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.fps = kFps;
    media::SyntheticPartnerPublisher a(options);
    media::SyntheticPartnerPublisher b(options);
    a.start(nginx.url(QStringLiteral("live")), QStringLiteral("side-a"));
    b.start(nginx.url(QStringLiteral("live")), QStringLiteral("side-b"));
    spinUntil([&] { return a.isPublishing() && b.isPublishing(); }, 10000);
    rtmp::NetConnection connectionA;
    rtmp::NetConnection connectionB;
    connectionA.connect(nginx.url(QStringLiteral("live")));
    connectionB.connect(nginx.url(QStringLiteral("live")));
    spinUntil([&] { return connectionA.connected() && connectionB.connected(); }, 10000);
    rtmp::NetStream playA(&connectionA);
    rtmp::NetStream playB(&connectionB);
    media::StreamPlayer playerA(playA);
    media::StreamPlayer playerB(playB);
    playA.play(QStringLiteral("side-b"));
    playB.play(QStringLiteral("side-a"));
    spin(int(minutes * 60000));
    std::printf(
        "two-way session of %.1f min (%dx%d@%d each way, Speex): start RSS %ld kB, end RSS "
        "%ld kB, peak RSS %ld kB; frames decoded %lld + %lld\n",
        minutes, kWidth, kHeight, kFps, startRss, statusKb("VmRSS:"), statusKb("VmHWM:"),
        qlonglong(playerA.videoSink().frameCount()), qlonglong(playerB.videoSink().frameCount()));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double minutes = 10;
    int seconds = 20;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--minutes")) minutes = args[i + 1].toDouble();
        if (args[i] == QStringLiteral("--seconds")) seconds = std::max(1, args[i + 1].toInt());
    }
    const QString missing = rtmp::test::RtmpNginxFixture::missingTools();
    if (!missing.isEmpty()) {
        std::printf("not installed: %s\n", qPrintable(missing));
        return 1;
    }
    media::ScopedMediaBackend backend;
    rtmp::test::RtmpNginxFixture nginx;
    if (!nginx.start()) {
        std::printf("nginx: %s\n", qPrintable(nginx.error()));
        return 1;
    }
    const double ours = ourPublishingCpu(nginx, seconds);
    const double theirs = ffmpegPublishingCpu(nginx, seconds);
    std::printf(
        "CPU per minute of publishing %dx%d@%d (camera + Speex microphone), measured over "
        "%d s and scaled to 60 s: ours %.2f s (includes drawing the synthetic picture), "
        "ffmpeg command line %.2f s\n",
        kWidth, kHeight, kFps, seconds, ours * 60 / seconds, theirs * 60 / seconds);
    latency(nginx, seconds);
    twoWaySession(nginx, minutes);
    return 0;
}
