#pragma once

#include "room/view/RoomGroup.h"

// The header bar while waiting: the preview count, the online-comment and video-setting buttons.
class Pub_WaitHeaderGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_WaitHeaderGroup(QWidget* parent = nullptr);
};
