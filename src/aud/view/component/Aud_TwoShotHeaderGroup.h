#pragma once

#include "room/view/RoomGroup.h"

// The viewer's header: the performer's name, the profile, present and video-setting buttons.
// Hidden until the viewer's mode is known.
class Aud_TwoShotHeaderGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Aud_TwoShotHeaderGroup(QWidget* parent = nullptr);
};
