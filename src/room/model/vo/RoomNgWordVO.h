#pragma once

#include <QObject>
#include <QVariant>

namespace room {

// The room's NG words as the server sends them: a list of records, each with `ng_word`.
// Unset until the first list arrives.
class RoomNgWordVO {
    Q_GADGET
    Q_PROPERTY(QVariant words MEMBER words)
public:
    QVariant words;
};

}  // namespace room
