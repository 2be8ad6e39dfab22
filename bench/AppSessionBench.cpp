/*
 * Measures the app on a private X server and sets its figures beside those of ffmpeg and ffplay.
 * appSessions looks for the external tools, times several viewer launches, samples one performer
 * session minute by minute, and runs the anchors after that app has ended, so the two do not
 * compete for the processor. Startup times combine the marks read by AppProcess with the
 * publishing times reported by StandIn. Times and anchor figures start at -1, which stands for not
 * measured, and printTwoShot turns samples and anchors into ratios.
 */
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
#include "CaptureDump.h"
#include "PacedRun.h"
#include "PrivateXServer.h"
#include "ProcessUsage.h"
#include "StandIn.h"
#include "platform/media/AudioEncoder.h"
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
// The partner's 320 x 240 as the two-shot paints it: turned a quarter, the window's width.
const QSize kPaintedPartner(720, 540);
// Each anchor starts and probes its input in this time, which is not counted.
constexpr int kAnchorWarmUpMs = 5000;
// Input beyond the warm-up and the counted span, so a source does not run dry while it is still
// being measured: 60 counted seconds need 5 + 60 + 10 = 75 seconds of input.
constexpr int kAnchorSlackSeconds = 10;
// The microphone as the stand-in's demo sets it up.
const QString kDemoMicCodec = QStringLiteral("opus");
constexpr int kDemoMicRateKhz = 16;
constexpr int kDemoMicGain = 60;
constexpr int kDemoMicQuality = 6;
constexpr int kDemoMicFramesPerPacket = 2;

const QString kViewerLaunch = QStringLiteral(
    "boot_mode=2&url=http://127.0.0.1:%1&aud_hash=demo-viewer&pub_hash=demo-performer&chat_mode=4");
const QString kPerformerLaunch =
    QStringLiteral("boot_mode=1&url=http://127.0.0.1:%1&hash=demo-performer");

// Where the demo's controls are in the 540 x 960 window.
struct Point {
    int x, y;
};
// Window coordinates, handed unchanged to AppProcess::tap. They hold for one layout at one window
// size, so a change to either means measuring these points again.
constexpr Point kCloseExplanation{500, 99};
constexpr Point kStartWait{140, 818};
constexpr Point kAgree{270, 616};
constexpr Point kChatStartNotice{269, 516};
constexpr Point kAdminAlert{270, 110};

// Resolved from the bench executable's own directory, not the working directory: a bench in
// build/bench finds src/pelivo at build/bench/../src/pelivo.
QString sibling(const QString& relative) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../") + relative;
}

// The app of this build tree unless another is named.
QString appProgram(const QString& program) {
    return program.isEmpty() ? sibling("src/pelivo") : program;
}

// Zero is a valid time; a negative value means the mark or request was not seen.
QString ms(qint64 value) {
    return value >= 0 ? QStringLiteral("%1 ms").arg(value) : QStringLiteral("(none)");
}

// A goal of zero or less yields 0 instead of a division by zero, which matters where the goal is
// itself a sum of measured figures.
double ratio(double ours, double goal) { return goal > 0 ? ours / goal : 0.0; }

// The anchors' figures are CPU seconds per minute.
struct Anchors {
    // Stays -1 when anchors returns before this run, as it does if the camera and microphone
    // cannot be dumped.
    double encode = -1;
    double audio = -1;
    QString audioEncoder;
    // The cheapest of decodeScaleBy, one figure for each scaler tried.
    double decodeScale = -1;
    QList<QPair<QString, double>> decodeScaleBy;
    double ffplay = -1;
    QString ffplayRenderer;
};

// One minute of the performer's session: the CPU seconds spent within that minute, and the memory
// as it stood at the minute's end.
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
        "%s, exec to: window exposed %s (goal 60 ms, ratio %.2f), first web request %s (goal "
        "50 ms, ratio %.2f), play request %s (goal 150 ms, ratio %.2f), first partner picture "
        "painted %s, which is %s after the stand-in started publishing (goal 500 ms, ratio "
        "%.2f)\n",
        launch, qPrintable(ms(s.window)), ratio(s.window, 60), qPrintable(ms(s.webRequest)),
        ratio(s.webRequest, 50), qPrintable(ms(s.playRequest)), ratio(s.playRequest, 150),
        qPrintable(ms(s.partnerPicture)), qPrintable(ms(s.afterPublishing)),
        ratio(s.afterPublishing, 500));
}

void viewerLaunch(const PrivateXServer& x, int run, const QString& program) {
    StandIn standIn;
    AppProcess app;
    if (!standIn.start(sibling("devserver/pelivo-devserver")) ||
        !app.start(program, x.display(), kViewerLaunch.arg(standIn.webPort()))) {
        std::printf("viewer's launch: the stand-in or the app did not start\n");
        return;
    }
    // Asking for the mark is also what reads the app's stderr. An app that exits ends the wait
    // early, and after an exit or a timeout the startup line is still printed with whatever marks
    // did arrive.
    spinUntil([&] { return app.markedAt("partner-picture") >= 0 || !app.running(); },
              kFirstPictureWaitMs);
    const QByteArray launch = "viewer's launch " + QByteArray::number(run) + " (xcb)";
    printStartup(launch.constData(), startupOf(app, standIn));
}

// Walks the demo as a person does: the explanation away, waiting started and agreed, the
// chat-start notice tapped once the synthetic viewer has come.
bool intoTwoShot(AppProcess& app, StandIn& standIn) {
    if (!spinUntil([&] { return app.markedAt("window-exposed") >= 0; }, 10000)) return false;
    // The fixed pauses give the demo time to put up its next control. The results of the taps are
    // not looked at; a tap that misses shows up as a timeout in one of the two waits below.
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

QList<Sample> performerTwoShot(const PrivateXServer& x, double minutes, const QString& program) {
    StandIn standIn;
    AppProcess app;
    if (!standIn.start(sibling("devserver/pelivo-devserver")) ||
        !app.start(program, x.display(), kPerformerLaunch.arg(standIn.webPort()))) {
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
    // For a profiler to attach to while it is measured.
    std::printf("performer's two-shot: measuring the app, pid %lld\n", qlonglong(app.pid()));
    // Stdout is fully buffered when it goes to a pipe or a file; without the flush the pid would
    // appear after the measurement, too late to attach.
    std::fflush(stdout);
    QList<Sample> samples;
    // The baseline is read after the walk through the demo, so start-up and the taps are not
    // charged to the first minute.
    double before = ProcessUsage::cpuSeconds(app.pid());
    // Rounded to the nearest minute and at least one: 2.4 gives 2, 2.5 gives 3 and 0.2 gives 1.
    const int wholeMinutes = std::max(1, int(minutes + 0.5));
    // An app found to have ended at the start of a minute stops the sampling, and the minutes
    // already taken are returned.
    for (int minute = 0; minute < wholeMinutes && app.running(); ++minute) {
        spin(60000);
        const double now = ProcessUsage::cpuSeconds(app.pid());
        // The CPU counter runs from the start of the process, so a minute's share is the
        // difference from the previous reading: 12.5 s and then 20.0 s make a sample of 7.5 s.
        samples.append({now - before, ProcessUsage::statusKb(app.pid(), "VmRSS:"),
                        ProcessUsage::statusKb(app.pid(), "RssAnon:")});
        before = now;
    }
    return samples;
}

QProcessEnvironment displayEnvironment(const QString& display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("SDL_VIDEODRIVER", "x11");
    // SDL would pick an OpenGL renderer where Mesa is installed (llvmpipe under Xvfb).
    env.insert("SDL_RENDER_DRIVER", "software");
    return env;
}

// "Initialized <name> renderer." from ffplay's verbose log.
QString rendererIn(const QByteArray& log) {
    for (const QByteArray& line : log.split('\n')) {
        // The offset 12 below is the length of this search text with its trailing space, so
        // "Initialized software renderer." is reported as "software renderer." If no line matches,
        // the text at the end is returned.
        const qsizetype at = line.indexOf("Initialized ");
        if (at >= 0 && line.contains(" renderer"))
            return QString::fromUtf8(line.mid(at + 12).trimmed());
    }
    return QStringLiteral("(not reported)");
}

// These are ffmpeg's encoder names; the same string goes to -c:a and into the printed report, so
// it has to be one ffmpeg accepts.
QString encoderNameOf(media::AudioEncoder::Codec codec) {
    return codec == media::AudioEncoder::Codec::Speex ? QStringLiteral("libspeex")
                                                      : QStringLiteral("nellymoser");
}

// ffmpeg and ffplay doing the two-shot's media work, each on its cheapest settings and paced
// to real time: x264 on the very frames the app's camera delivers (its size, rate and encoder
// settings), the app's microphone encoded as the demo has it sent, the partner's stream (the
// stand-in's synthetic viewer, published here to nginx by the same code) decoded on one thread
// and scaled to the painted size with the cheaper of swscale's two cheapest scalers, and
// ffplay showing it. Only the paced span after each one's warm-up is counted.
Anchors anchors(rtmp::test::RtmpNginxFixture& nginx, const PrivateXServer& x, int seconds) {
    Anchors a;
    const int runSeconds = kAnchorWarmUpMs / 1000 + seconds + kAnchorSlackSeconds;
    // Deletes the dumps when anchors returns, by whichever return. It needs room: at 640x480 a
    // frame takes 460800 bytes, so 75 seconds at 15 frames a second come to about 518 MB of video.
    QTemporaryDir dir;
    const QString camera = dir.filePath(QStringLiteral("camera.yuv"));
    const QString tone = dir.filePath(QStringLiteral("microphone.s16"));
    // Both inputs cover the whole run: for 75 seconds, 75 * 15 = 1125 frames and 75000 ms of
    // sound.
    if (!CaptureDump::write(camera, kWidth, kHeight, runSeconds * kFps, tone,
                            {kDemoMicRateKhz, kDemoMicGain}, runSeconds * 1000)) {
        std::printf("anchors: the app's camera and microphone could not be dumped\n");
        return a;
    }
    const QString size = QStringLiteral("%1x%2").arg(kWidth).arg(kHeight);
    // Raw video has no header, so pixel format, size and rate must be given before -i and match
    // what CaptureDump wrote. Without -re ffmpeg would encode as fast as it can, and the CPU per
    // minute would no longer be that of a live stream.
    const QStringList rawVideo = QStringList{"-hide_banner", "-loglevel", "error", "-re"} +
                                 QStringList{"-f", "rawvideo", "-pix_fmt", "yuv420p", "-s", size} +
                                 QStringList{"-r", QString::number(kFps), "-i", camera};
    // The rate factor comes from the quality through the app's own VideoEncoder::crfFor, which
    // keeps both encoders at the same setting. The null output leaves out the cost of writing a
    // file.
    a.encode = PacedRun("ffmpeg", rawVideo + x264Options(media::VideoEncoder::crfFor(kQuality)) +
                                      QStringList{"-f", "null", "-"})
                   .cpuPerMinute(kAnchorWarmUpMs, seconds);
    const media::AudioEncoder::Codec codec = media::AudioEncoder::codecFor(kDemoMicCodec);
    // The codec may run at another rate than the microphone. The -ar among the output options sets
    // the encoder's rate, while the -ar before -i below describes the raw input, and ffmpeg
    // resamples if the two differ.
    const int rate = media::AudioEncoder::encoderRate(codec, kDemoMicRateKhz * 1000);
    a.audioEncoder = encoderNameOf(codec);
    QStringList audioOptions{"-c:a", a.audioEncoder, "-ar", QString::number(rate)};
    // These two options belong to libspeex; with the other encoder just the codec and the rate are
    // passed.
    if (codec == media::AudioEncoder::Codec::Speex)
        audioOptions << "-cbr_quality" << QString::number(kDemoMicQuality) << "-frames_per_packet"
                     << QString::number(kDemoMicFramesPerPacket);
    a.audio =
        PacedRun("ffmpeg",
                 QStringList{"-hide_banner", "-loglevel", "error", "-re", "-f", "s16le", "-ar",
                             QString::number(kDemoMicRateKhz * 1000), "-ac", "1", "-i", tone} +
                     audioOptions + QStringList{"-f", "null", "-"})
            .cpuPerMinute(kAnchorWarmUpMs, seconds);
    // Lives until anchors returns, because both scaler runs and ffplay read its stream. If it does
    // not get to publish in 10 seconds, the encode and audio figures are still returned and the
    // decoding ones stay unmeasured.
    media::SyntheticPartnerPublisher partner;
    partner.start(nginx.url(QStringLiteral("live")), QStringLiteral("partner"));
    if (!spinUntil([&] { return partner.isPublishing(); }, 10000)) return a;
    spin(1500);
    const QString url = nginx.url(QStringLiteral("live/partner"));
    for (const char* scaler : {"fast_bilinear", "neighbor"}) {
        const QString filter = QStringLiteral("scale=%1:%2:flags=%3,format=bgra")
                                   .arg(kPaintedPartner.width())
                                   .arg(kPaintedPartner.height())
                                   .arg(QLatin1String(scaler));
        // No -re here: the stream is live, so it arrives at its own pace. The decoder and the
        // filters are held to one thread apiece.
        const double cpu = PacedRun("ffmpeg", {"-hide_banner", "-loglevel", "error", "-threads",
                                               "1", "-filter_threads", "1", "-i", url, "-t",
                                               QString::number(runSeconds), "-an", "-vf", filter,
                                               "-f", "null", "-"})
                               .cpuPerMinute(kAnchorWarmUpMs, seconds);
        a.decodeScaleBy.append({QString::fromLatin1(scaler), cpu});
        // A run without a figure is kept in the list for the report but cannot become the minimum:
        // 3.2 and then 2.9 gives 2.9, and -1 and then 2.9 gives 2.9 as well.
        if (cpu >= 0 && (a.decodeScale < 0 || cpu < a.decodeScale)) a.decodeScale = cpu;
    }
    // Named, unlike the ffmpeg runs, because its log is needed after the measurement. The verbose
    // level is what makes ffplay log the renderer line that rendererIn looks for.
    PacedRun ffplay("ffplay",
                    {"-hide_banner", "-loglevel", "verbose", "-nostats", "-an", "-threads", "1",
                     "-x", QString::number(kWindowWidth), "-y", QString::number(kWindowHeight),
                     "-t", QString::number(runSeconds), url},
                    displayEnvironment(x.display()));
    a.ffplay = ffplay.cpuPerMinute(kAnchorWarmUpMs, seconds);
    a.ffplayRenderer = rendererIn(ffplay.errors());
    return a;
}

bool within(const QList<Sample>& samples, double tolerance, bool relative,
            double (*value)(const Sample&)) {
    // The first minute is left out below as settling time, so one sample leaves nothing to compare
    // and counts as flat. Two samples leave a single value with a spread of 0; it takes three
    // minutes for the answer to depend on the app.
    if (samples.size() < 2) return true;
    const auto [low, high] = std::minmax_element(
        samples.begin() + 1, samples.end(),
        [&](const Sample& l, const Sample& r) { return value(l) < value(r); });
    const double spread = value(*high) - value(*low);
    // Relative tolerance is a share of the lowest value: CPU of 10.0 to 10.4 s spreads 0.4, within
    // 5 % of 10.0, which is 0.5. Otherwise the tolerance is in the value's own unit, kilobytes for
    // memory.
    return relative ? spread <= tolerance * value(*low) : spread <= tolerance;
}

void printTwoShot(const QList<Sample>& samples, const Anchors& a, int seconds) {
    // An empty list has no mean; going on would divide by zero samples below.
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
    // Each sample covers one minute, so the mean is already in CPU seconds per minute, the unit of
    // the anchors.
    const double cpu = total / double(samples.size());
    std::printf("performer's two-shot under X (%dx%d@%d camera out, %dx%d window), per minute "
                "CPU and resident memory:%s\n",
                kWidth, kHeight, kFps, kWindowWidth, kWindowHeight, qPrintable(perMinute));
    QString scalers;
    for (const auto& [scaler, cpu] : a.decodeScaleBy)
        scalers += QStringLiteral(" %1 %2 s").arg(scaler).arg(cpu, 0, 'f', 2);
    std::printf(
        "anchors per minute, each over %d s after a %d ms warm-up: ffmpeg x264 on the app's "
        "camera frames (%dx%d@%d yuv420p, paced) %.2f s, ffmpeg %s on its microphone (paced) "
        "%.2f s, ffmpeg decoding the partner's stream (one thread) scaled to %dx%d bgra:%s, "
        "ffplay showing it at %dx%d %.2f s (SDL renderer: %s)\n",
        seconds, kAnchorWarmUpMs, kWidth, kHeight, kFps, a.encode, qPrintable(a.audioEncoder),
        a.audio, kPaintedPartner.width(), kPaintedPartner.height(), qPrintable(scalers),
        kWindowWidth, kWindowHeight, a.ffplay, qPrintable(a.ffplayRenderer));
    // Two alternatives for the receiving side: this sum decodes and scales without showing
    // anything, the next one lets ffplay decode and show the stream. The 0.90 goal applies to this
    // one.
    const double mediaWork = a.encode + a.audio + a.decodeScale;
    const double withPlayer = a.encode + a.audio + a.ffplay;
    std::printf(
        "two-shot CPU %.2f s per minute, side by side: against encode + audio + decode-and-scale "
        "%.2f s ratio %.2f (goal 0.90), against encode + audio + ffplay %.2f s ratio %.2f; "
        "resident memory peak %.1f MB (goal 100 MB, ratio %.2f); from minute 2 memory flat "
        "within 2 MB: %s (private memory: %s), CPU flat within 5 %%: %s\n",
        cpu, mediaWork, ratio(cpu, mediaWork), withPlayer, ratio(cpu, withPlayer),
        double(peak) / 1024, ratio(double(peak) / 1024, 100),
        within(samples, 2048, false, [](const Sample& s) { return double(s.rssKb); }) ? "yes"
                                                                                      : "no",
        within(samples, 2048, false, [](const Sample& s) { return double(s.anonKb); }) ? "yes"
                                                                                       : "no",
        within(samples, 0.05, true, [](const Sample& s) { return s.cpu; }) ? "yes" : "no");
}

}  // namespace

void appSessions(rtmp::test::RtmpNginxFixture& nginx, double minutes, int seconds,
                 const QString& program) {
    // Gathers the names first so that one message lists what has to be installed, before a server
    // or an app is started.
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
    std::printf("app under X: %s\n", qPrintable(appProgram(program)));
    for (int run = 1; run <= kViewerLaunches; ++run) viewerLaunch(x, run, appProgram(program));
    const QList<Sample> samples = performerTwoShot(x, minutes, appProgram(program));
    printTwoShot(samples, anchors(nginx, x, seconds), seconds);
}

}  // namespace bench
