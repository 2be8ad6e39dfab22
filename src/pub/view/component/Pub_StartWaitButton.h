#pragma once

#include "pub/view/component/subview/Pub_ImageButton.h"

// Starts waiting for a two-shot, after a confirmation.
class Pub_StartWaitButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_StartWaitButton(QWidget* parent = nullptr);
};
