#pragma once

#include "room/view/RoomGroup.h"

// The start-wait bar: start waiting, or start a rendezvous. Shown in preparation, out of the
// layout from the start of waiting on.
class Pub_StartWaitGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_StartWaitGroup(QWidget* parent = nullptr);
};
