#pragma once

#include "room/view/popup/CamSettingBalloon.h"

class QLabel;
class Aud_CameraList;
class Aud_RotateMyVideoButton;
class Aud_RotatePartnerVideoButton;

namespace room {
class BalloonBackground;
}

// The viewer's camera balloon: a title, the camera list and the two rotate buttons. Its size
// and which rows show are given by the navigator for the chat mode it opens in.
class Aud_CamSettingPopup : public room::CamSettingBalloon {
    Q_OBJECT
public:
    static inline const QString background = QStringLiteral("cam_setting_bg");

    explicit Aud_CamSettingPopup(QWidget* parent = nullptr);

    // Shown and in the layout, or hidden and taking no room.
    void showMyVideoRotateBtn(bool show);
    Aud_CameraList* camList() const { return camList_; }
    Aud_RotateMyVideoButton* myVideoRotateBtn() const { return myVideoRotateBtn_; }
    Aud_RotatePartnerVideoButton* partnerVideoRotateBtn() const { return partnerVideoRotateBtn_; }

protected:
    void initialize() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    room::BalloonBackground* img_;
    QLabel* title_;
    Aud_CameraList* camList_;
    Aud_RotateMyVideoButton* myVideoRotateBtn_;
    Aud_RotatePartnerVideoButton* partnerVideoRotateBtn_;
};
