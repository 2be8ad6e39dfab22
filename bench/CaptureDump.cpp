/*
 * Records the synthetic camera and microphone into two raw files. write connects a handler to each
 * device, starts both and runs the event loop until the wanted frames and bytes have arrived or
 * time runs out. The exact file sizes then decide whether it succeeded.
 */
#include "CaptureDump.h"

#include <QFile>

#include "BenchSupport.h"
#include "platform/media/MediaDefaults.h"
#include "platform/media/ScriptedPermission.h"
#include "platform/media/SyntheticCamera.h"
#include "platform/media/SyntheticMediaBackend.h"
#include "platform/media/SyntheticMicrophone.h"

namespace bench {

namespace {

// Each plane's visible bytes, row by row, without the frame's line padding.
void appendPlanes(QFile& out, const QVideoFrame& source) {
    // Mapping changes the frame object, so the const source is copied first.
    QVideoFrame frame(source);
    if (!frame.map(QVideoFrame::ReadOnly)) return;
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        // Planes after the first have half the size, rounded up: 640x480 gives 240 rows of 320
        // bytes.
        const int rows = plane == 0 ? frame.height() : (frame.height() + 1) / 2;
        const int bytes = plane == 0 ? frame.width() : (frame.width() + 1) / 2;
        for (int y = 0; y < rows; ++y)
            out.write(reinterpret_cast<const char*>(frame.bits(plane)) +
                          qsizetype(y) * frame.bytesPerLine(plane),
                      bytes);
    }
    frame.unmap();
}

}  // namespace

bool CaptureDump::write(const QString& videoPath, int width, int height, int frames,
                        const QString& audioPath, const Sound& sound, int audioMs) {
    QFile video(videoPath);
    QFile audio(audioPath);
    if (!video.open(QIODevice::WriteOnly) || !audio.open(QIODevice::WriteOnly)) return false;
    media::ScriptedPermission cameraPermission(media::DeviceKind::Camera, {});
    media::ScriptedPermission microphonePermission(media::DeviceKind::Microphone, {});
    media::SyntheticCamera camera(0, QStringLiteral("dump"), cameraPermission);
    camera.setMode(width, height, media::MediaDefaults::kCameraMaxFps);
    const media::SyntheticMediaBackend::Script script;
    media::SyntheticMicrophone microphone(0, QStringLiteral("dump"), microphonePermission,
                                          script.toneHz, script.toneAmplitude);
    microphone.setRate(sound.rateKhz);
    microphone.setGain(sound.gain);
    int written = 0;
    QObject::connect(&camera, &media::Camera::frameReady, [&](const QVideoFrame& frame) {
        if (written < frames && frame.isValid()) {
            appendPlanes(video, frame);
            ++written;
        }
    });
    // Two bytes a sample, one channel: 16000 samples a second for 75000 ms make 2400000 bytes.
    const qint64 audioBytes = qint64(microphone.sampleRate()) * 2 * audioMs / 1000;
    QObject::connect(&microphone, &media::Microphone::samplesReady, [&](const QByteArray& pcm) {
        // The last chunk is cut so that the file ends exactly at audioBytes.
        if (audio.size() < audioBytes) audio.write(pcm.left(audioBytes - audio.size()));
    });
    camera.acquire();
    microphone.acquire();
    spinUntil([&] { return written >= frames && audio.size() >= audioBytes; }, audioMs + 60000);
    camera.release();
    microphone.release();
    const qint64 frameBytes =
        qint64(width) * height + 2 * qint64((width + 1) / 2) * ((height + 1) / 2);
    // At 640x480 a frame is 307200 + 2 * 76800 = 460800 bytes. A frame that could not be mapped
    // was counted in written but added no bytes, so it makes this false, as a timeout does.
    return video.size() == frameBytes * frames && audio.size() == audioBytes;
}

}  // namespace bench
