/*
 * Compares the CPU time two H.264 encoders need for identical input. The raw frames are written
 * once to a temporary file, then encoded in this process and by an ffmpeg child, both at the rate
 * factor crfFor derives from kQuality. This process is measured through RUSAGE_SELF and the child
 * through RUSAGE_CHILDREN, so neither side's work is counted in the other's figure.
 */
#include "FairEncode.h"

#include <sys/resource.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "BenchSupport.h"
#include "platform/media/VideoEncoder.h"

namespace bench {

namespace {

// Four bytes a pixel, so a 640x480 picture would take 1,228,800 bytes.
constexpr qsizetype kFrameBytes = qsizetype(kWidth) * kHeight * 4;

}  // namespace

// The frames as our camera hands them over: 32-bit RGB, which is bgr0 in memory.
bool writeRawFrames(const QString& path, int frames) {
    QProcess ffmpeg;
    ffmpeg.start(
        QStringLiteral("ffmpeg"),
        {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(kWidth).arg(kHeight).arg(kFps),
         "-frames:v", QString::number(frames), "-pix_fmt", "bgr0", "-f", "rawvideo", path});
    // The size test also rejects a short file left behind by an ffmpeg that exited with 0.
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 &&
           QFile(path).size() == kFrameBytes * frames;
}

namespace {

Encoded ours(const QString& path) {
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly)) return {};
    media::VideoEncoder encoder;
    Encoded result;
    QObject::connect(&encoder, &media::VideoEncoder::encoded,
                     [&](const rtmp::MediaFrame& frame) { result.bytes += frame.payload.size(); });
    // Quality alone, no bandwidth: the constant rate factor of kQuality, uncapped.
    const media::VideoEncoder::Settings settings{kWidth, kHeight, double(kFps), 0, kQuality, kFps};
    // RGB32 rows have no padding, since each pixel is already 32 bits, so one read of kFrameBytes
    // fills the whole picture.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double before = cpuSeconds(RUSAGE_SELF);
    // The first short read, normally the end of the file, ends the loop. Reading the file counts
    // towards the CPU figure, as it does for ffmpeg.
    for (quint32 n = 0; raw.read(reinterpret_cast<char*>(image.bits()), kFrameBytes) == kFrameBytes;
         ++n) {
        // Timestamps are in milliseconds; multiplying before dividing keeps rounding from adding
        // up: at 15 frames a second they run 0, 66, 133, 200.
        encoder.encode(image, n * 1000 / kFps, settings, false);
    }
    result.cpu = cpuSeconds(RUSAGE_SELF) - before;
    return result;
}

}  // namespace

Encoded ffmpegEncode(const QString& path, int crf) {
    // Covers only children that have ended and been waited for; the earlier ffmpeg that wrote the
    // frames is in this reading and so drops out of the difference.
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-hide_banner", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt",
                             "bgr0", "-s", QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "-r",
                             QString::number(kFps), "-i", path} +
                     x264Options(crf) + QStringList{"-f", "h264", "-"});
    Encoded result;
    if (!ffmpeg.waitForStarted(10000)) return result;
    // No event loop runs here, so waitForReadyRead is what collects the output and lets QProcess
    // notice the exit.
    while (ffmpeg.state() != QProcess::NotRunning) {
        ffmpeg.waitForReadyRead(1000);
        result.bytes += ffmpeg.readAllStandardOutput().size();
    }
    // Picks up what arrived together with the exit.
    result.bytes += ffmpeg.readAllStandardOutput().size();
    result.cpu = cpuSeconds(RUSAGE_CHILDREN) - before;
    return result;
}

void fairEncode(int seconds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("testsrc.bgr0"));
    const int frames = seconds * kFps;
    if (!writeRawFrames(path, frames)) {
        std::printf("fair encode: ffmpeg could not write the raw frames\n");
        return;
    }
    const int crf = media::VideoEncoder::crfFor(kQuality);
    const Encoded a = ours(path);
    const Encoded b = ffmpegEncode(path, crf);
    std::printf(
        "fair encode of the same %d raw frames (%dx%d, ffmpeg testsrc as bgr0, CRF %d, 1 thread, "
        "veryfast/zerolatency/baseline, key frame every %d): ours %.2f s CPU (%lld bytes), "
        "ffmpeg %.2f s CPU (%lld bytes), ratio ours/ffmpeg %.2f\n",
        frames, kWidth, kHeight, crf, kFps, a.cpu, qlonglong(a.bytes), b.cpu, qlonglong(b.bytes),
        b.cpu > 0 ? a.cpu / b.cpu : 0.0);
}

}  // namespace bench
