#pragma once

#include "room/view/popup/VideoSettingDialog.h"

// The viewer's "設定": the image quality of both cameras (`my_quality_high`,
// `partner_quality_high`), a divider `line_1st`, refresh and the screen's direction.
class Aud_VideoSettingDialog : public room::VideoSettingDialog {
    Q_OBJECT
public:
    explicit Aud_VideoSettingDialog(QWidget* parent = nullptr);

protected:
    void registerMediator() override;
};
