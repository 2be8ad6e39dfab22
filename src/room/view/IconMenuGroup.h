#pragma once

#include "room/view/RoomGroup.h"

namespace room {

struct RoomViewRole;

// The icon bar of both room screens: camera, text chat, microphone and close, evenly spread,
// with an inset below. Hidden until the room's mode is known.
class IconMenuGroup : public RoomGroup {
    Q_OBJECT
public:
    struct Buttons {
        QWidget* camera;
        QWidget* textChat;
        QWidget* mic;
        QWidget* close;
    };

    IconMenuGroup(const RoomViewRole& role, MediatorFactory makeMediator, Buttons buttons,
                  QWidget* parent = nullptr);
};

}  // namespace room
