/*
 * Measures what receiving and painting a two-shot costs in CPU and how late its pictures appear.
 * displayCpu plays a stream published by ffmpeg, counts this process's CPU over a fixed span and
 * then has ffmpeg decode the same stream for comparison. displayLatency publishes a stamped camera
 * through nginx, plays it back in the same process and matches stamps to capture times. Both need
 * the event loop to run while they wait, so they wait with spin and spinUntil.
 */
#include "DisplayBench.h"

#include <sys/resource.h>

#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "StampCamera.h"
#include "component/CustomVideo.h"
#include "component/VideoBase.h"
#include "platform/media/CameraStreamSource.h"
#include "platform/media/ScriptedPermission.h"
#include "platform/media/StreamPlayer.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "support/RtmpNginxFixture.h"

namespace bench {

namespace {

// The phone's window at the default DPI: the main video fills it, the sub video a corner.
struct TwoShotScreen {
    // Declared before the two videos because members are constructed in this order and both are
    // given the window's address.
    QWidget window;
    component::CustomVideo* main;
    component::CustomVideo* sub;

    TwoShotScreen()
        : main(new component::CustomVideo(&window)), sub(new component::CustomVideo(&window)) {
        window.resize(540, 960);
        main->setGeometry(0, 0, 540, 960);
        // The sub video's left edge is 540 - 135 - 12 = 393, which leaves a 12 pixel margin on the
        // right.
        sub->setGeometry(540 - 135 - 12, 78, 135, 180);
        main->initialize();
        sub->initialize();
        main->rotateVideo(-90);
        sub->rotateVideo(-90);
        window.show();
    }
};

// The caller has to hold the returned process for as long as the stream is needed, since
// destroying a QProcess kills it. A null pointer means ffmpeg did not start; the stream itself may
// take a little longer to appear.
std::unique_ptr<QProcess> publishTestSource(rtmp::test::RtmpNginxFixture& nginx, int seconds,
                                            const QString& key) {
    auto ffmpeg = std::make_unique<QProcess>();
    ffmpeg->start(
        QStringLiteral("ffmpeg"),
        QStringList{"-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi", "-i",
                    QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(kWidth).arg(kHeight).arg(kFps),
                    "-t", QString::number(seconds)} +
            x264Options(23) + QStringList{"-f", "flv", nginx.url("live/" + key)});
    return ffmpeg->waitForStarted(10000) ? std::move(ffmpeg) : nullptr;
}

double ffmpegDecodingCpu(rtmp::test::RtmpNginxFixture& nginx, int seconds, const QString& key) {
    // RUSAGE_CHILDREN counts children that have ended and been waited for. The difference is
    // therefore read after this ffmpeg has finished, and the publisher, still running, stays out
    // of it as long as it is not reaped in between.
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-threads", "1",
                                            "-i", nginx.url("live/" + key), "-t",
                                            QString::number(seconds), "-an", "-f", "null", "-"});
    if (!ffmpeg.waitForStarted(10000)) return -1;
    spinUntil([&] { return ffmpeg.state() == QProcess::NotRunning; }, (seconds + 20) * 1000);
    ffmpeg.waitForFinished(1000);
    return cpuSeconds(RUSAGE_CHILDREN) - before;
}

}  // namespace

void displayCpu(rtmp::test::RtmpNginxFixture& nginx, int seconds) {
    const QString key = QStringLiteral("display");
    // Long enough for our span and ffmpeg's, which follow one another, plus the waits around them:
    // 20 seconds measured gives 90 seconds of source.
    const auto publisher = publishTestSource(nginx, 3 * seconds + 30, key);
    if (!publisher) {
        std::printf("display: ffmpeg could not publish\n");
        return;
    }
    spin(1500);
    media::ScriptedPermission permission(media::DeviceKind::Camera, {});
    StampCamera camera(permission);
    camera.setMode(kWidth, kHeight, kFps);
    double ours = -1;
    qint64 paintedMain = 0;
    qint64 paintedSub = 0;
    {
        // The inner scope ends the connection, the stream and the window before ffmpeg is
        // measured, so our playback does not load the machine during its turn.
        rtmp::NetConnection playing;
        playing.connect(nginx.url(QStringLiteral("live")));
        spinUntil([&] { return playing.connected(); }, 10000);
        rtmp::NetStream in(&playing);
        TwoShotScreen screen;
        screen.main->attachNetStream(&in);
        screen.sub->attachCamera(&camera);
        in.play(key);
        // Connecting and waiting for the first picture are kept out of the measured span; the
        // further second lets playback settle.
        spinUntil([&] { return screen.main->base()->paintedFrames() > 0; }, 10000);
        spin(1000);
        const qint64 mainBefore = screen.main->base()->paintedFrames();
        const qint64 subBefore = screen.sub->base()->paintedFrames();
        // RUSAGE_SELF takes in the threads of the whole process, so the cost of producing the
        // local camera's pictures is part of our figure.
        const double before = cpuSeconds(RUSAGE_SELF);
        spin(seconds * 1000);
        ours = cpuSeconds(RUSAGE_SELF) - before;
        paintedMain = screen.main->base()->paintedFrames() - mainBefore;
        paintedSub = screen.sub->base()->paintedFrames() - subBefore;
    }
    const double theirs = ffmpegDecodingCpu(nginx, seconds, key);
    publisher->kill();
    publisher->waitForFinished(5000);
    // Both figures are scaled to a minute: 5 s of CPU over a 20 s span prints as 15 s. The ratio
    // uses the unscaled values, as both spans have the same length, and is 0 when ffmpeg gave no
    // figure.
    std::printf(
        "CPU per minute of showing a two-shot (%dx%d@%d stream decoded and painted in the main "
        "video, a %dx%d@%d camera painted in the sub video, %dx%d window), measured over %d s "
        "and scaled to 60 s: ours %.2f s (%lld + %lld pictures painted), ffmpeg decoding the "
        "same stream to nothing %.2f s, ratio ours/ffmpeg %.2f\n",
        kWidth, kHeight, kFps, kWidth, kHeight, kFps, 540, 960, seconds, ours * 60 / seconds,
        qlonglong(paintedMain), qlonglong(paintedSub), theirs * 60 / seconds,
        theirs > 0 ? ours / theirs : 0.0);
}

void displayLatency(rtmp::test::RtmpNginxFixture& nginx, int seconds) {
    media::ScriptedPermission permission(media::DeviceKind::Camera, {});
    StampCamera camera(permission);
    camera.setMode(kWidth, kHeight, kFps);
    camera.setQuality(0, kQuality);
    // One key frame a second, so a player that joins the running stream soon gets a picture it can
    // decode.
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
    TwoShotScreen screen;
    QList<qint64> decoded;
    QList<qint64> painted;
    const auto delayOf = [&](const QImage& image) {
        // The stamp read from the picture leads back to the time that frame was captured. Captured
        // at 5000 and seen at 5120 is a delay of 120 ms. A stamp without a known capture time
        // gives -1, which both handlers drop.
        const qint64 sent = camera.capturedAt(StampCamera::readStamp(image));
        return sent >= 0 ? StampCamera::nowMs() - sent : -1;
    };
    // Watches the same stream at two points, as a picture leaves the decoder and as the main video
    // paints it. The gap between the two medians shows roughly what painting adds.
    QObject::connect(&media::StreamPlayer::of(&in)->videoSink(),
                     &media::VideoFrameSink::frameReceived, [&](const QImage& image) {
                         if (const qint64 d = delayOf(image); d >= 0) decoded.append(d);
                     });
    QObject::connect(screen.main->base(), &component::VideoBase::framePainted,
                     [&](const QImage& image) {
                         if (const qint64 d = delayOf(image); d >= 0) painted.append(d);
                     });
    screen.main->attachNetStream(&in);
    screen.sub->attachCamera(&camera);
    in.play(QStringLiteral("latency"));
    // The handlers fill both lists while this loop runs; the start of playback falls within the
    // span too.
    spin(seconds * 1000);
    const Spread d = spreadOf(decoded);
    const Spread p = spreadOf(painted);
    std::printf(
        "glass-to-glass latency over %d s (%dx%d@%d, capture -> encode -> nginx -> decode): "
        "decoded median %lld ms, p95 %lld ms (%lld frames); painted in the main video median "
        "%lld ms, p95 %lld ms (%lld frames)\n",
        seconds, kWidth, kHeight, kFps, qlonglong(d.median), qlonglong(d.p95), qlonglong(d.count),
        qlonglong(p.median), qlonglong(p.p95), qlonglong(p.count));
}

}  // namespace bench
