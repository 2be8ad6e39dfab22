#pragma once

#include <QStringList>

#include "app/view/mediator/PopupViewMediator.h"

class CameraSelectPopupView;

// Builds the picker's rows from the camera names and turns its taps into camera requests,
// each followed by the request to close the picker.
class CameraSelectPopupMediator : public PopupViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("CameraSelectPopupMediator");

    explicit CameraSelectPopupMediator(CameraSelectPopupView* popup);

    // One row per name: "カメラ" + its index from 0 + ":" + the name.
    static QVariantList rowsFor(const QStringList& cameraNames);

private:
    CameraSelectPopupView* view() const;
    void onSetDataComplete();
    void onRow(const QVariantMap& selectedCamInfo);
    void onCameraOnOff();
    void onClose();
};
