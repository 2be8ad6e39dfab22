#pragma once

#include <QString>
#include <QVariantMap>

#include "app/model/vo/DeviceVO.h"
#include "mvc/Proxy.h"

namespace media {
class MediaBackend;
}

class XMLDataVO;

// The one-to-one mode's camera and microphone. Each is handed out only while its permission
// is granted; the camera is chosen by its number (its position in the platform's list) and
// takes its capture mode and quality from the connect info.
class DeviceProxy : public mvc::Proxy {
public:
    static inline const QString NAME = QStringLiteral("DeviceProxy");

    DeviceProxy() : mvc::Proxy(NAME) {}

    DeviceVO vo;

    // The held camera, or the one currentCameraIdx names (DEFAULT_CAMERA at first, camera 0
    // when the platform lists no camera under it), then held; none without permission.
    media::Camera* cam();
    // The held microphone, or the platform's default one, then held; none without permission.
    media::Microphone* mic();

    // {camArray}: the platform's camera names in number order, whatever the permission.
    QVariantMap getCamInfo() const;
    // Holds the camera under number and applies the connect info to it; nothing without a
    // camera at all.
    void setCurrentCamera(int number);
    // The connect info's capture mode (width and height taken crosswise) and quality, on the
    // held camera.
    void applyCaptureSettings();
    // currentCameraIdx as a number; 0 while unset.
    int getCurrentCamNumber() const;
    const QString& currentCameraIdx() const { return currentCameraIdx_; }
    // Asks the held camera's mode again with its larger side first.
    void adjustMode();
    // Restores the stored camera choice; returns the rotation to use (stored, else -90).
    int initCamStatus();
    void setMicOn();
    void setMicOff();
    // Background and end-of-chat rules, which touch only a microphone last switched on:
    // silenced with its flag kept, its configured gain back, or silenced and marked off.
    void muteWhileOn();
    void restoreWhileOn();
    void switchOffWhileOn();
    // Forgets the held devices; the camera number and camLastStatusOn stay.
    void dealloc();

    // The connect info's number fields, as the devices read them (0 while there is none).
    int connectNumber(QString XMLDataVO::*field) const;

private:
    static media::MediaBackend& backend();
    void setMicGain(int gain);

    QString currentCameraIdx_;
};
