/*
 * Turns a quality setting into six capture values copied from the device record, and writes such a
 * set to the backend's cameras; the copy does not follow later changes of the record.
 */
#include "room/model/CameraTier.h"

#include "platform/media/MediaBackend.h"
#include "room/constant/RoomAppConst.h"
#include "room/model/vo/RoomDeviceVO.h"

namespace room {

std::optional<CameraTier> CameraTier::of(const RoomDeviceVO& r, int qualitySetting) {
    switch (qualitySetting) {
        case RoomAppConst::QUALITY_HIGH:
            // Filled by position, so the order must match the member declarations: width, height,
            // fps, bandwidth, quality, key-frame interval. The members are all ints, so a swap
            // could compile unnoticed.
            return CameraTier{r.camWidthHigh,     r.camHeightHigh,  r.camFpsHigh,
                              r.camBandwidthHigh, r.camQualityHigh, r.camKeyFrameIntervalHigh};
        case RoomAppConst::QUALITY_NORMAL:
            return CameraTier{r.camWidthNormal,   r.camHeightNormal,
                              r.camFpsNormal,     r.camBandwidthNormal,
                              r.camQualityNormal, r.camKeyFrameIntervalNormal};
        case RoomAppConst::QUALITY_LOW:
            return CameraTier{r.camWidthLow,     r.camHeightLow,  r.camFpsLow,
                              r.camBandwidthLow, r.camQualityLow, r.camKeyFrameIntervalLow};
        default:
            return std::nullopt;
    }
}

void CameraTier::applyToCameras(int count) const {
    auto& backend = media::MediaBackend::instance();
    for (int i = 0; i < count; ++i) {
        media::Camera* camera = backend.camera(i);
        // A position without a camera is skipped, and the later ones are still set.
        if (!camera) continue;
        camera->setMode(width, height, fps);
        camera->setQuality(bandwidth, quality);
        camera->setKeyFrameInterval(keyFrameInterval);
    }
}

}  // namespace room
