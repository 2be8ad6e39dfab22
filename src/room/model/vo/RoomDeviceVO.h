#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "platform/media/Camera.h"
#include "platform/media/Microphone.h"

namespace room {

// The device record both roles keep: current devices, the platform's device lists, the
// settings file's camera tiers and microphone settings, and the states kept for the
// background. The devices belong to the media backend; the record only points at them.
class RoomDeviceVO {
    Q_GADGET
    Q_PROPERTY(int camIndex MEMBER camIndex)
    Q_PROPERTY(QVariant camNames MEMBER camNames)
    Q_PROPERTY(int camWidthHigh MEMBER camWidthHigh)
    Q_PROPERTY(int camHeightHigh MEMBER camHeightHigh)
    Q_PROPERTY(int camFpsHigh MEMBER camFpsHigh)
    Q_PROPERTY(int camBandwidthHigh MEMBER camBandwidthHigh)
    Q_PROPERTY(int camQualityHigh MEMBER camQualityHigh)
    Q_PROPERTY(int camKeyFrameIntervalHigh MEMBER camKeyFrameIntervalHigh)
    Q_PROPERTY(int camWidthNormal MEMBER camWidthNormal)
    Q_PROPERTY(int camHeightNormal MEMBER camHeightNormal)
    Q_PROPERTY(int camFpsNormal MEMBER camFpsNormal)
    Q_PROPERTY(int camBandwidthNormal MEMBER camBandwidthNormal)
    Q_PROPERTY(int camQualityNormal MEMBER camQualityNormal)
    Q_PROPERTY(int camKeyFrameIntervalNormal MEMBER camKeyFrameIntervalNormal)
    Q_PROPERTY(int camWidthLow MEMBER camWidthLow)
    Q_PROPERTY(int camHeightLow MEMBER camHeightLow)
    Q_PROPERTY(int camFpsLow MEMBER camFpsLow)
    Q_PROPERTY(int camBandwidthLow MEMBER camBandwidthLow)
    Q_PROPERTY(int camQualityLow MEMBER camQualityLow)
    Q_PROPERTY(int camKeyFrameIntervalLow MEMBER camKeyFrameIntervalLow)
    Q_PROPERTY(int micGain MEMBER micGain)
    Q_PROPERTY(int micRate MEMBER micRate)
    Q_PROPERTY(bool micSetUseEchoSuppression MEMBER micSetUseEchoSuppression)
    Q_PROPERTY(bool micSetLoopBack MEMBER micSetLoopBack)
    Q_PROPERTY(QString micCodec MEMBER micCodec)
    Q_PROPERTY(int micQuality MEMBER micQuality)
    Q_PROPERTY(int micSilenceLevel MEMBER micSilenceLevel)
    Q_PROPERTY(int micSilenceTimeout MEMBER micSilenceTimeout)
    Q_PROPERTY(int micIndex MEMBER micIndex)
    Q_PROPERTY(QVariant micNames MEMBER micNames)
    Q_PROPERTY(int micFramesPerPacket MEMBER micFramesPerPacket)
    Q_PROPERTY(bool micLastStatusOn MEMBER micLastStatusOn)
    Q_PROPERTY(int micLastGain MEMBER micLastGain)
    Q_PROPERTY(int speakerVolume MEMBER speakerVolume)
public:
    static constexpr int NO_CAMERA = -1;

    explicit RoomDeviceVO(int initialCamIndex) : camIndex(initialCamIndex) {}

    // Made on first need; a guarded pointer, so a replaced backend leaves none behind.
    QPointer<media::Camera> cam;
    int camIndex;
    // Unset until first read, then the list as it was then.
    QVariant camNames;

    int camWidthHigh = 0;
    int camHeightHigh = 0;
    int camFpsHigh = 0;
    int camBandwidthHigh = 0;
    int camQualityHigh = 0;
    int camKeyFrameIntervalHigh = 0;
    int camWidthNormal = 0;
    int camHeightNormal = 0;
    int camFpsNormal = 0;
    int camBandwidthNormal = 0;
    int camQualityNormal = 0;
    int camKeyFrameIntervalNormal = 0;
    int camWidthLow = 0;
    int camHeightLow = 0;
    int camFpsLow = 0;
    int camBandwidthLow = 0;
    int camQualityLow = 0;
    int camKeyFrameIntervalLow = 0;

    QPointer<media::Microphone> mic;
    int micGain = 0;
    // Kept as configured; the capture layer is never given it.
    int micRate = 0;
    bool micSetUseEchoSuppression = false;
    bool micSetLoopBack = false;
    QString micCodec;
    int micQuality = 0;
    int micSilenceLevel = 0;
    int micSilenceTimeout = 0;
    int micIndex = 0;
    QVariant micNames;
    int micFramesPerPacket = 0;

    bool micLastStatusOn = true;
    int micLastGain = 0;
    // Set by the mute on going to the background, so that coming back restores only that,
    // and a second mute cannot overwrite the kept gain with the muted one.
    bool micMutedInBackground = false;
    int speakerVolume = -1;
};

}  // namespace room
