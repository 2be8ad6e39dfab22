#pragma once

#include "room/view/RoomGroup.h"

// The header bar of a two-shot or premium two-shot: the audience member's name and profile.
class Pub_TwoShotHeaderGroup : public room::RoomGroup {
    Q_OBJECT
public:
    explicit Pub_TwoShotHeaderGroup(QWidget* parent = nullptr);
};
