/*
 * Chooses, holds and configures the camera and the microphone. Callers reach the devices through
 * cam() and mic(), which check the permission and fill vo on first use; later calls return the
 * held device until dealloc() forgets it. Capture settings and gain come from the connect info,
 * the camera choice and its rotation from the local store. The flag micLastStatusOn ties the
 * microphone methods together: it tells a temporary silence from a microphone the user switched
 * off.
 */
#include "app/model/DeviceProxy.h"

#include <QStringList>

#include "app/constant/AppConst.h"
#include "app/constant/CameraListBody.h"
#include "app/model/DevicePermissionProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/XMLDataProxy.h"
#include "mvc/Facade.h"
#include "platform/media/MediaBackend.h"

namespace {
constexpr int kDefaultRotation = -90;
}

media::MediaBackend& DeviceProxy::backend() {
    return media::MediaBackend::instance();
}

int DeviceProxy::connectNumber(QString XMLDataVO::*field) const {
    mvc::Facade* core = facade();
    // Looked up at each call, so a connect info fetched later takes effect the next time a setting
    // is applied.
    const auto xml = core ? core->retrieveProxy<XMLDataProxy>(XMLDataProxy::NAME) : nullptr;
    return xml ? XMLDataVO::numberOf(xml->vo.*field) : 0;
}

media::Camera* DeviceProxy::cam() {
    // Checked before the held camera is returned, so a camera already held is also withheld once
    // the permission is gone.
    if (!DevicePermissionProxy::isCamPermissionGranted()) return nullptr;
    if (vo.camera) return vo.camera;
    if (currentCameraIdx_.isNull()) currentCameraIdx_ = AppConst::DEFAULT_CAMERA;
    const int number = getCurrentCamNumber();
    // Numbers count from 0: with two cameras listed, 1 is kept, while 2 falls back to 0.
    if (number < 0 || backend().cameraNames().size() <= number) {
        currentCameraIdx_ = QStringLiteral("0");
    }
    vo.camera = backend().camera(getCurrentCamNumber());
    return vo.camera;
}

media::Microphone* DeviceProxy::mic() {
    if (!DevicePermissionProxy::isMicPermissionGranted()) return nullptr;
    if (!vo.microphone) vo.microphone = backend().defaultMicrophone();
    return vo.microphone;
}

QVariantMap DeviceProxy::getCamInfo() const {
    return CameraListBody::of(backend().cameraNames());
}

void DeviceProxy::setCurrentCamera(int number) {
    // This call is the permission check and may first hold the earlier choice, which the lines
    // below replace.
    if (!cam()) return;
    currentCameraIdx_ = QString::number(number);
    vo.camera = backend().camera(number);
    applyCaptureSettings();
}

void DeviceProxy::applyCaptureSettings() {
    media::Camera* camera = vo.camera;
    if (!camera) return;
    // Taken crosswise: the connect info gives the picture upright, the camera delivers it
    // lying on its side.
    camera->setMode(connectNumber(&XMLDataVO::videoHeight), connectNumber(&XMLDataVO::videoWidth),
                    connectNumber(&XMLDataVO::videoFps));
    camera->setQuality(connectNumber(&XMLDataVO::videoBandwidth),
                       connectNumber(&XMLDataVO::videoQuality));
}

int DeviceProxy::getCurrentCamNumber() const {
    return currentCameraIdx_.isNull() ? 0 : XMLDataVO::numberOf(currentCameraIdx_);
}

void DeviceProxy::adjustMode() {
    media::Camera* camera = vo.camera;
    if (!camera) return;
    const int width = camera->width();
    const int height = camera->height();
    const double fps = camera->fps();
    // A 480 by 640 mode is asked for again as 640 by 480, a 640 by 480 one unchanged; a square one
    // is left alone.
    if (width > height) {
        camera->setMode(width, height, fps);
    } else if (width < height) {
        camera->setMode(height, width, fps);
    }
}

int DeviceProxy::initCamStatus() {
    int rotation = kDefaultRotation;
    mvc::Facade* core = facade();
    const auto store = core ? core->retrieveProxy<LocalSharedProxy>(LocalSharedProxy::NAME)
                            : nullptr;
    if (!store) return rotation;
    const QVariant number = store->getValue(LocalSharedProxy::CAM_NUMBER);
    if (number.isValid()) setCurrentCamera(number.toInt());
    const QVariant stored = store->getValue(LocalSharedProxy::CAM_ROTATION);
    // A stored turn of 0 is valid and replaces the default.
    if (stored.isValid()) rotation = stored.toInt();
    return rotation;
}

void DeviceProxy::setMicGain(int gain) {
    if (media::Microphone* microphone = mic()) microphone->setGain(gain);
}

void DeviceProxy::setMicOn() {
    if (!mic()) return;
    setMicGain(connectNumber(&XMLDataVO::micGain));
    // Set only once a microphone is there, so a refused permission changes neither the flag nor
    // the screens.
    vo.micLastStatusOn = true;
    sendNotification(AppConst::MODEL_SUCCESS_MIC_ON);
}

void DeviceProxy::setMicOff() {
    if (!mic()) return;
    setMicGain(AppConst::MIC_MUTE_SETTING);
    vo.micLastStatusOn = false;
    sendNotification(AppConst::MODEL_SUCCESS_MIC_OFF);
}

void DeviceProxy::muteWhileOn() {
    // The flag stays true here, which is how restoreWhileOn() knows to bring the gain back.
    if (mic() && vo.micLastStatusOn) setMicGain(AppConst::MIC_MUTE_SETTING);
}

void DeviceProxy::restoreWhileOn() {
    if (mic() && vo.micLastStatusOn) setMicGain(connectNumber(&XMLDataVO::micGain));
}

// Unlike setMicOff(), this sends no notification.
void DeviceProxy::switchOffWhileOn() {
    if (!mic() || !vo.micLastStatusOn) return;
    setMicGain(AppConst::MIC_MUTE_SETTING);
    vo.micLastStatusOn = false;
}

void DeviceProxy::dealloc() {
    vo.camera = nullptr;
    vo.microphone = nullptr;
    // The next microphone counts as switched on from the start, so muteWhileOn() acts on it even
    // before setMicOn() is called.
    vo.micLastStatusOn = true;
}
