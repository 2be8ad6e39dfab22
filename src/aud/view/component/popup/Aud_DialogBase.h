#pragma once

#include "aud/view/component/subview/Aud_ImageButton.h"
#include "room/view/RoomImages.h"
#include "room/view/popup/DialogBase.h"

// The aud role's dialog frame: its close button is the role's push button showing close_btn.
class Aud_DialogBase : public room::DialogBase {
    Q_OBJECT
public:
    explicit Aud_DialogBase(QWidget* parent = nullptr)
        : DialogBase(new Aud_ImageButton, RoomImages::aud(QStringLiteral("close_btn")), parent) {}
};
