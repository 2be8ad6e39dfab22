/*
 * Declares the publisher's balloon area; its behaviour comes from the room base.
 */
#pragma once

#include "room/view/ChatLogPopupArea.h"

// The performer's chat balloons.
class Pub_ChatLogPopupArea : public room::ChatLogPopupArea {
    Q_OBJECT
public:
    explicit Pub_ChatLogPopupArea(QWidget* parent = nullptr);
};
