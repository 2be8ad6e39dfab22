#pragma once

#include "room/view/RoomGroup.h"

// The header bar of preparation: the help and video-setting buttons. Hidden until preparation mode;
// it takes itself out when waiting starts.
class Pub_PrepareHeaderGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_PrepareHeaderGroup(QWidget* parent = nullptr);
};
