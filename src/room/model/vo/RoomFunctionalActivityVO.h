#pragma once

#include <QObject>
#include <QVariant>

namespace room {

// The function switches the room server pushes: name -> value, unset until the first push.
class RoomFunctionalActivityVO {
    Q_GADGET
    Q_PROPERTY(QVariant functions MEMBER functions)
public:
    QVariant functions;
};

}  // namespace room
