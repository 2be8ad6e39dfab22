/*
 * Gives the shared balloon area an audience type for its mediator.
 */
#pragma once

#include "room/view/ChatLogPopupArea.h"

// The viewer's chat balloons.
class Aud_ChatLogPopupArea : public room::ChatLogPopupArea {
    Q_OBJECT
public:
    explicit Aud_ChatLogPopupArea(QWidget* parent = nullptr);
};
