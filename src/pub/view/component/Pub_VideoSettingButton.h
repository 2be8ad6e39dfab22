#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Opens the video settings; hidden while they are open.
class Pub_VideoSettingButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_VideoSettingButton(QWidget* parent = nullptr);
};
