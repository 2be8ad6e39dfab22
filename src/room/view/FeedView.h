#pragma once

#include "room/view/RoomGroup.h"

class QLabel;

namespace room {

// A room widget whose mediator writes one label from the notifications it hears.
class FeedView : public RoomGroup {
    Q_OBJECT
public:
    using RoomGroup::RoomGroup;

    virtual QLabel* feedLabel() const = 0;
};

}  // namespace room
