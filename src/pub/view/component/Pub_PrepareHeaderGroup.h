#pragma once

#include "room/view/RoomGroup.h"

// The header bar of preparation. Hidden until preparation mode; its mediator takes it out
// when waiting starts.
class Pub_PrepareHeaderGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_PrepareHeaderGroup(QWidget* parent = nullptr);
};
