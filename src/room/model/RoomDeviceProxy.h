#pragma once

#include <QStringList>

#include "mvc/Proxy.h"
#include "platform/media/MediaBackend.h"
#include "shared/model/DevicePermissionHelper.h"
#include "room/model/RoomRecordProxy.h"

namespace room {

// The capture devices of a room run over the media backend. A device is handed out only
// while its permission is granted, whatever the record holds.
template <class VO>
class RoomDeviceProxy : public mvc::Proxy {
public:
    using Record = VO;

    explicit RoomDeviceProxy(const QString& name) : mvc::Proxy(name) {}

    VO vo;

    media::Camera* cam() {
        if (!shared::DevicePermissionHelper::isCamPermissionGranted()) return nullptr;
        if (!vo.cam) vo.cam = backend().camera(vo.camIndex);
        return vo.cam;
    }

    media::Microphone* mic() {
        if (!shared::DevicePermissionHelper::isMicPermissionGranted()) return nullptr;
        if (!vo.mic) vo.mic = backend().microphone(vo.micIndex);
        return vo.mic;
    }

    // Later changes of the platform's lists are not seen.
    QStringList camNames() {
        return keptList(vo.camNames, [] { return backend().cameraNames(); });
    }
    QStringList micNames() {
        return keptList(vo.micNames, [] { return backend().microphoneNames(); });
    }

    // On every microphone of the kept list, and only with permission.
    void setMicGain(int gain) {
        if (!shared::DevicePermissionHelper::isMicPermissionGranted()) return;
        const int count = int(micNames().size());
        for (int i = 0; i < count; ++i) {
            if (media::Microphone* microphone = backend().microphone(i)) microphone->setGain(gain);
        }
    }

    void setMicStatus(int status) {
        if (status == MIC_ON) {
            setMicGain(vo.micGain);
            vo.micLastStatusOn = true;
        } else if (status == MIC_OFF) {
            setMicGain(MUTE_GAIN);
            vo.micLastStatusOn = false;
        }
    }

    // volume on the 0 to 100 scale.
    void setVolume(double volume) { backend().setVolume(volume / 100.0); }
    double getVolume() const { return backend().volume() * 100.0; }

    // A position outside the platform's current list leaves no camera.
    void changeCamera(int index) {
        if (index < 0 || index >= backend().cameraNames().size()) {
            vo.cam = nullptr;
            vo.camIndex = VO::NO_CAMERA;
            return;
        }
        vo.camIndex = index;
        vo.cam = backend().camera(index);
    }

    // A position outside the platform's current list is ignored.
    void changeMic(int index) {
        if (index < 0 || index >= backend().microphoneNames().size()) return;
        vo.micIndex = index;
        vo.mic = backend().microphone(index);
    }

    void dealloc() {
        deallocProxy(*this, [this] { vo = VO(); });
    }

protected:
    static media::MediaBackend& backend() { return media::MediaBackend::instance(); }

private:
    static constexpr int MIC_OFF = 0;
    static constexpr int MIC_ON = 1;
    static constexpr int MUTE_GAIN = 0;

    template <class Read>
    static QStringList keptList(QVariant& kept, Read read) {
        if (!kept.isValid()) kept = read();
        return kept.toStringList();
    }
};

}  // namespace room
