#pragma once

#include <QList>
#include <QString>

#include "platform/rtmp/SharedObjectEvent.h"

namespace rtmp {

// A shared-object message: the object's name, version and flags, then its events.
struct SharedObjectMessage {
    QString name;
    quint32 version = 0;
    bool persistent = false;
    QList<SharedObjectEvent> events;
};

}  // namespace rtmp
