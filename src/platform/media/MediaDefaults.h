#pragma once

#include <QString>

namespace media {

// Every default of the media layer, so a tuning change touches one place.
struct MediaDefaults {
    // Environment variable that picks the backend; "synthetic" forces the synthetic one.
    static constexpr const char* kBackendEnv = "PELIVO_MEDIA";
    static inline const QString kSyntheticBackend = QStringLiteral("synthetic");

    static constexpr int kCameraWidth = 160;
    static constexpr int kCameraHeight = 120;
    static constexpr double kCameraFps = 15.0;
    static constexpr double kCameraMaxFps = 60.0;
    static constexpr int kCameraBandwidth = 16384;
    static constexpr int kCameraQuality = 0;
    static constexpr int kCameraKeyFrameInterval = 15;

    static constexpr int kMicGain = 50;
    static constexpr int kMicRateKhz = 8;
    static inline const QString kMicCodec = QStringLiteral("Nellymoser");
    static constexpr int kMicSilenceLevel = 10;
    static constexpr int kMicSilenceTimeoutMs = 2000;
    static constexpr int kMicEncodeQuality = 6;
    static constexpr int kMicFramesPerPacket = 2;
    // Samples are handed on in chunks of this length.
    static constexpr int kMicChunkMs = 20;

    static constexpr double kOutputVolume = 1.0;
};

}  // namespace media
