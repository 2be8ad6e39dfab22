#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"
#include "room/view/RoomImages.h"
#include "room/view/popup/DialogBase.h"

// The pub role's dialog frame: its close button is the role's push button showing close_btn.
class Pub_DialogBase : public room::DialogBase {
    Q_OBJECT
public:
    explicit Pub_DialogBase(QWidget* parent = nullptr)
        : DialogBase(new Pub_ImageButton, RoomImages::pub(QStringLiteral("close_btn")), parent) {}
};
