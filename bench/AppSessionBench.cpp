#include "AppSessionBench.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "AppProcess.h"
#include "BenchSupport.h"
#include "FairEncode.h"
#include "PrivateXServer.h"
#include "ProcessUsage.h"
#include "StandIn.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/media/VideoEncoder.h"
#include "support/RtmpNginxFixture.h"

namespace bench {

namespace {

// The phone window at the default DPI; the partner's picture fills it in a two-shot.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr int kFirstPictureWaitMs = 60000;
constexpr int kViewerLaunches = 3;

const QString kViewerLaunch = QStringLiteral(
    "boot_mode=2&url=http://127.0.0.1:%1&aud_hash=demo-viewer&pub_hash=demo-performer&chat_mode=4");
const QString kPerformerLaunch =
    QStringLiteral("boot_mode=1&url=http://127.0.0.1:%1&hash=demo-performer");

// Where the demo's controls are in the 540 x 960 window.
struct Point {
    int x, y;
};
constexpr Point kCloseExplanation{500, 99};
constexpr Point kStartWait{140, 818};
constexpr Point kAgree{270, 616};
constexpr Point kChatStartNotice{269, 516};
constexpr Point kAdminAlert{270, 110};

QString sibling(const QString& relative) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../") + relative;
}

QString ms(qint64 value) {
    return value >= 0 ? QStringLiteral("%1 ms").arg(value) : QStringLiteral("(none)");
}

double ratio(double ours, double goal) { return goal > 0 ? ours / goal : 0.0; }

struct Anchors {
    double encode = -1;
    double decodeScale = -1;
    double ffplay = -1;
};

struct Sample {
    double cpu = 0;
    long rssKb = 0;
    long anonKb = 0;
};

struct Startup {
    qint64 window = -1;
    qint64 webRequest = -1;
    qint64 playRequest = -1;
    qint64 partnerPicture = -1;
    qint64 afterPublishing = -1;
};

Startup startupOf(AppProcess& app, StandIn& standIn) {
    Startup s;
    s.window = app.sinceExec("window-exposed");
    s.webRequest = app.sinceExec("web-request");
    s.playRequest = app.sinceExec("play-request");
    s.partnerPicture = app.sinceExec("partner-picture");
    const qint64 published = standIn.publishingAt("performer");
    const qint64 painted = app.markedAt("partner-picture");
    if (published >= 0 && painted >= 0) s.afterPublishing = painted - published;
    return s;
}

void printStartup(const char* launch, const Startup& s) {
    std::printf(
        "%s, exec to: window exposed %s (goal 100 ms, ratio %.2f), first web request %s (goal "
        "50 ms, ratio %.2f), play request %s (goal 150 ms, ratio %.2f), first partner picture "
        "painted %s, which is %s after the stand-in started publishing (goal 500 ms, ratio "
        "%.2f)\n",
        launch, qPrintable(ms(s.window)), ratio(s.window, 100), qPrintable(ms(s.webRequest)),
        ratio(s.webRequest, 50), qPrintable(ms(s.playRequest)), ratio(s.playRequest, 150),
        qPrintable(ms(s.partnerPicture)), qPrintable(ms(s.afterPublishing)),
        ratio(s.afterPublishing, 500));
}

void viewerLaunch(const PrivateXServer& x, int run) {
    StandIn standIn;
    AppProcess app;
    if (!standIn.start(sibling("devserver/pelivo-devserver")) ||
        !app.start(sibling("src/pelivo"), x.display(), kViewerLaunch.arg(standIn.webPort()))) {
        std::printf("viewer's launch: the stand-in or the app did not start\n");
        return;
    }
    spinUntil([&] { return app.markedAt("partner-picture") >= 0 || !app.running(); },
              kFirstPictureWaitMs);
    const QByteArray launch = "viewer's launch " + QByteArray::number(run) + " (xcb)";
    printStartup(launch.constData(), startupOf(app, standIn));
}

// Walks the demo as a person does: the explanation away, waiting started and agreed, the
// chat-start notice tapped once the synthetic viewer has come.
bool intoTwoShot(AppProcess& app, StandIn& standIn) {
    if (!spinUntil([&] { return app.markedAt("window-exposed") >= 0; }, 10000)) return false;
    spin(2500);
    app.tap(kCloseExplanation.x, kCloseExplanation.y);
    spin(1500);
    app.tap(kStartWait.x, kStartWait.y);
    spin(1500);
    app.tap(kAgree.x, kAgree.y);
    if (!spinUntil([&] { return standIn.publishingAt("partner") >= 0; }, 20000)) return false;
    spin(2500);
    app.tap(kChatStartNotice.x, kChatStartNotice.y);
    return spinUntil([&] { return app.markedAt("partner-picture") >= 0; }, kFirstPictureWaitMs);
}

QList<Sample> performerTwoShot(const PrivateXServer& x, double minutes) {
    StandIn standIn;
    AppProcess app;
    if (!standIn.start(sibling("devserver/pelivo-devserver")) ||
        !app.start(sibling("src/pelivo"), x.display(), kPerformerLaunch.arg(standIn.webPort()))) {
        std::printf("performer's two-shot: the stand-in or the app did not start\n");
        return {};
    }
    if (!intoTwoShot(app, standIn)) {
        std::printf("performer's two-shot: no partner picture was painted\n");
        return {};
    }
    // Its partner picture waits for the taps, so only the start is the app's own.
    std::printf("performer's launch (xcb), exec to: window exposed %s, first web request %s\n",
                qPrintable(ms(app.sinceExec("window-exposed"))),
                qPrintable(ms(app.sinceExec("web-request"))));
    // The administrator's alert of the demo comes a little later; it is tapped away.
    spin(14000);
    app.tap(kAdminAlert.x, kAdminAlert.y);
    QList<Sample> samples;
    double before = ProcessUsage::cpuSeconds(app.pid());
    const int wholeMinutes = std::max(1, int(minutes + 0.5));
    for (int minute = 0; minute < wholeMinutes && app.running(); ++minute) {
        spin(60000);
        const double now = ProcessUsage::cpuSeconds(app.pid());
        samples.append({now - before, ProcessUsage::statusKb(app.pid(), "VmRSS:"),
                        ProcessUsage::statusKb(app.pid(), "RssAnon:")});
        before = now;
    }
    return samples;
}

double childCpuOf(const QString& program, const QStringList& args, const QString& display,
                  int seconds) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("SDL_VIDEODRIVER", "x11");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    child.start(program, args);
    if (!child.waitForStarted(10000)) return -1;
    spinUntil([&] { return child.state() == QProcess::NotRunning; }, (seconds + 30) * 1000);
    if (child.state() != QProcess::NotRunning) child.kill();
    child.waitForFinished(5000);
    return (cpuSeconds(RUSAGE_CHILDREN) - before) * 60 / seconds;
}

// ffmpeg and ffplay on the stream shapes of the two-shot: the own camera's frames encoded as
// the app encodes them, the partner's stream (the stand-in's synthetic viewer, published here
// to nginx by the same code) decoded and scaled to the painted size, and shown by ffplay.
Anchors anchors(rtmp::test::RtmpNginxFixture& nginx, const PrivateXServer& x, int seconds) {
    Anchors a;
    QTemporaryDir dir;
    const QString raw = dir.filePath(QStringLiteral("camera.bgr0"));
    if (writeRawFrames(raw, seconds * kFps))
        a.encode = ffmpegEncode(raw, media::VideoEncoder::crfFor(kQuality)).cpu * 60 / seconds;
    media::SyntheticPartnerPublisher partner;
    partner.start(nginx.url(QStringLiteral("live")), QStringLiteral("partner"));
    if (!spinUntil([&] { return partner.isPublishing(); }, 10000)) return a;
    spin(1500);
    const QString url = nginx.url(QStringLiteral("live/partner"));
    const QString size = QStringLiteral("scale=%1:%2").arg(kWindowWidth).arg(kWindowHeight);
    a.decodeScale = childCpuOf("ffmpeg",
                               {"-hide_banner", "-loglevel", "error", "-threads", "1", "-i", url,
                                "-t", QString::number(seconds), "-an", "-vf", size, "-pix_fmt",
                                "bgra", "-f", "null", "-"},
                               x.display(), seconds);
    a.ffplay = childCpuOf("ffplay",
                          {"-hide_banner", "-loglevel", "error", "-an", "-x",
                           QString::number(kWindowWidth), "-y", QString::number(kWindowHeight),
                           "-t", QString::number(seconds), "-autoexit", url},
                          x.display(), seconds);
    return a;
}

bool within(const QList<Sample>& samples, double tolerance, bool relative,
            double (*value)(const Sample&)) {
    if (samples.size() < 2) return true;
    const auto [low, high] = std::minmax_element(
        samples.begin() + 1, samples.end(),
        [&](const Sample& l, const Sample& r) { return value(l) < value(r); });
    const double spread = value(*high) - value(*low);
    return relative ? spread <= tolerance * value(*low) : spread <= tolerance;
}

void printTwoShot(const QList<Sample>& samples, const Anchors& a) {
    if (samples.isEmpty()) return;
    QString perMinute;
    double total = 0;
    long peak = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        perMinute += QStringLiteral(" [%1] %2 s %3 MB (%4 MB private)")
                         .arg(i + 1)
                         .arg(samples[i].cpu, 0, 'f', 2)
                         .arg(double(samples[i].rssKb) / 1024, 0, 'f', 1)
                         .arg(double(samples[i].anonKb) / 1024, 0, 'f', 1);
        total += samples[i].cpu;
        peak = std::max(peak, samples[i].rssKb);
    }
    const double cpu = total / double(samples.size());
    std::printf("performer's two-shot under X (%dx%d@%d camera out, %dx%d window), per minute "
                "CPU and resident memory:%s\n",
                kWidth, kHeight, kFps, kWindowWidth, kWindowHeight, qPrintable(perMinute));
    const double encodeAndDecode = a.encode + a.decodeScale;
    const double encodeAndHalfPlay = a.encode + a.ffplay / 2;
    std::printf(
        "anchors per minute: ffmpeg encoding the camera frames %.2f s, ffmpeg decoding the "
        "partner's stream scaled to %dx%d bgra %.2f s, ffplay showing it at %dx%d %.2f s\n",
        a.encode, kWindowWidth, kWindowHeight, a.decodeScale, kWindowWidth, kWindowHeight,
        a.ffplay);
    std::printf(
        "two-shot CPU %.2f s per minute: against encode + decode-and-scale %.2f s ratio %.2f "
        "(goal 1.00), against encode + half of ffplay %.2f s ratio %.2f (goal 1.00); resident "
        "memory peak %.1f MB (goal 150 MB, ratio %.2f); from minute 2 memory flat within 2 MB: "
        "%s (private memory: %s), CPU flat within 5 %%: %s\n",
        cpu, encodeAndDecode, ratio(cpu, encodeAndDecode), encodeAndHalfPlay,
        ratio(cpu, encodeAndHalfPlay), double(peak) / 1024, ratio(double(peak) / 1024, 150),
        within(samples, 2048, false, [](const Sample& s) { return double(s.rssKb); }) ? "yes"
                                                                                      : "no",
        within(samples, 2048, false, [](const Sample& s) { return double(s.anonKb); }) ? "yes"
                                                                                       : "no",
        within(samples, 0.05, true, [](const Sample& s) { return s.cpu; }) ? "yes" : "no");
}

}  // namespace

void appSessions(rtmp::test::RtmpNginxFixture& nginx, double minutes, int seconds) {
    QStringList missing;
    for (const char* tool : {"Xvfb", "xdotool", "ffplay"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) missing << tool;
    }
    if (!missing.isEmpty()) {
        std::printf("app under X: not installed: %s\n", qPrintable(missing.join(", ")));
        return;
    }
    PrivateXServer x;
    if (!x.start()) {
        std::printf("app under X: Xvfb did not start\n");
        return;
    }
    // The first launch reads the app from disk; the later ones are the launches people see.
    for (int run = 1; run <= kViewerLaunches; ++run) viewerLaunch(x, run);
    const QList<Sample> samples = performerTwoShot(x, minutes);
    printTwoShot(samples, anchors(nginx, x, seconds));
}

}  // namespace bench
