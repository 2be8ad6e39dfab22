// Prints what publishing, playing and showing cost: our encoder against ffmpeg's on the same
// raw frames, showing a two-shot against ffmpeg decoding the same stream, glass-to-glass
// latency on loopback up to the painted picture, and memory over a long two-way session. It
// measures; it asserts nothing.
#include <QApplication>
#include <cstdio>

#include "AppSessionBench.h"
#include "BenchSupport.h"
#include "DisplayBench.h"
#include "FairEncode.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/StreamPlayer.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "support/RtmpNginxFixture.h"

namespace {

using namespace bench;

// Both ends of the call run in this one process: two publishers encode, and two players each
// receive the other side's stream through nginx. The memory figures therefore cover both encoding
// and decoding in both directions.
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
    // Both streams should be live before anyone asks to play them; the wait is limited to 10 s.
    spinUntil([&] { return a.isPublishing() && b.isPublishing(); }, 10000);
    rtmp::NetConnection connectionA;
    rtmp::NetConnection connectionB;
    connectionA.connect(nginx.url(QStringLiteral("live")));
    connectionB.connect(nginx.url(QStringLiteral("live")));
    spinUntil([&] { return connectionA.connected() && connectionB.connected(); }, 10000);
    // Locals are destroyed in reverse order, so the players go before the streams they were given,
    // and the streams before their connections.
    rtmp::NetStream playA(&connectionA);
    rtmp::NetStream playB(&connectionB);
    media::StreamPlayer playerA(playA);
    media::StreamPlayer playerB(playB);
    // Crossed on purpose: A plays what B publishes. The players are attached first, so they are in
    // place when the first frames arrive.
    playA.play(QStringLiteral("side-b"));
    playB.play(QStringLiteral("side-a"));
    // Each minute's resident memory, and of it what is private (heap, stacks) and what is
    // mapped from files (the libraries' code as it is first run).
    QString perMinute;
    // Rounded to whole minutes, with at least one: 2.4 runs 2, 2.5 runs 3 and 0.2 still runs 1.
    for (int minute = 1; minute <= std::max(1, int(minutes + 0.5)); ++minute) {
        spin(60000);
        perMinute += QStringLiteral(" [%1] %2 MB (%3 private, %4 files)")
                         .arg(minute)
                         .arg(double(statusKb("VmRSS:")) / 1024, 0, 'f', 1)
                         .arg(double(statusKb("RssAnon:")) / 1024, 0, 'f', 1)
                         .arg(double(statusKb("RssFile:")) / 1024, 0, 'f', 1);
    }
    std::printf("two-way session, resident memory per minute:%s\n", qPrintable(perMinute));
    std::printf(
        "two-way session of %.1f min (%dx%d@%d each way, Speex): start RSS %ld kB, end RSS "
        "%ld kB, peak RSS %ld kB; frames decoded %lld + %lld\n",
        minutes, kWidth, kHeight, kFps, startRss, statusKb("VmRSS:"), statusKb("VmHWM:"),
        qlonglong(playerA.videoSink().frameCount()), qlonglong(playerB.videoSink().frameCount()));
}

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication reads it, replacing any platform chosen in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    double minutes = 10;
    int seconds = 20;
    QString program;
    const QStringList args = app.arguments();
    const bool appOnly = args.contains(QStringLiteral("--app-only"));
    const bool twoWayOnly = args.contains(QStringLiteral("--two-way-only"));
    // An option in last place has no value and is skipped. seconds is kept at 1 or more because
    // the measurements divide their work by it or size it from it.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--minutes")) minutes = args[i + 1].toDouble();
        if (args[i] == QStringLiteral("--seconds")) seconds = std::max(1, args[i + 1].toInt());
        if (args[i] == QStringLiteral("--app")) program = args[i + 1];
    }
    // Checked first, so a missing tool is named instead of showing up as a failed start.
    const QString missing = rtmp::test::RtmpNginxFixture::missingTools();
    if (!missing.isEmpty()) {
        std::printf("not installed: %s\n", qPrintable(missing));
        return 1;
    }
    // Constructed before anything that handles media and, being a local, destroyed after the
    // fixture and the sessions.
    media::ScopedMediaBackend backend;
    rtmp::test::RtmpNginxFixture nginx;
    if (!nginx.start()) {
        std::printf("nginx: %s\n", qPrintable(nginx.error()));
        return 1;
    }
    // Comes before the other choice, so --two-way-only wins when both options are given.
    if (twoWayOnly) {
        twoWaySession(nginx, minutes);
        return 0;
    }
    if (!appOnly) {
        fairEncode(seconds);
        displayCpu(nginx, seconds);
        displayLatency(nginx, seconds);
        twoWaySession(nginx, minutes);
    }
    // Runs by default after the other measurements, and alone with --app-only.
    appSessions(nginx, minutes, seconds, program);
    return 0;
}
