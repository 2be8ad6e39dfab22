#pragma once

#include "room/view/RoomGroup.h"

// The header bar while waiting.
class Pub_WaitHeaderGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_WaitHeaderGroup(QWidget* parent = nullptr);
};
