#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace rtmp {

// One event of a shared-object message.
struct SharedObjectEvent {
    enum Type : quint8 {
        Use = 1,
        Release = 2,
        RequestChange = 3,
        Change = 4,
        Success = 5,
        SendMessage = 6,
        Status = 7,
        Clear = 8,
        Remove = 9,
        RequestRemove = 10,
        UseSuccess = 11,
    };

    quint8 type = Use;
    QString name;       // property name (change, success, remove) or handler (send message)
    QVariant value;     // new value (change, request change)
    QVariantList args;  // send message arguments; status carries code and level
};

}  // namespace rtmp
