#pragma once

#include "room/view/popup/CamSettingBalloon.h"

class Pub_CameraList;
class Pub_CameraSettingBG;

// The performer's camera balloon: the camera list on the balloon picture, as tall as its rows.
class Pub_CamSettingPopup : public room::CamSettingBalloon {
    Q_OBJECT
public:
    explicit Pub_CamSettingPopup(QWidget* parent = nullptr);

    QWidget* contents() const { return contents_; }
    Pub_CameraList* cameraList() const { return cameraList_; }

protected:
    void initialize() override;
    void fitHeight() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Pub_CameraSettingBG* bg_;
    QWidget* contents_;
    Pub_CameraList* cameraList_;
};
