#pragma once

#include "aud/view/component/subview/Aud_ImageButton.h"

// Opens the video settings; hidden while they are open and from peep mode on.
class Aud_VideoSettingButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_VideoSettingButton(QWidget* parent = nullptr);
};
