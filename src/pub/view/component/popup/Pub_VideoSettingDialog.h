#pragma once

#include "room/view/popup/VideoSettingDialog.h"

// The performer's "設定": rotate the own video, rotate the partner's (`rotate_partner_area`,
// only in a two-shot), refresh and the screen's direction.
class Pub_VideoSettingDialog : public room::VideoSettingDialog {
    Q_OBJECT
public:
    explicit Pub_VideoSettingDialog(QWidget* parent = nullptr);

    QWidget* rotatePartnerArea() const { return rotatePartnerArea_; }
    // Shown and taking its room, or hidden and taking none; the height follows.
    void showRotatePartnerArea(bool show);

protected:
    void registerMediator() override;

private:
    QWidget* rotatePartnerArea_;
};
