#pragma once

#include "room/controller/RoomCommand.h"
#include "room/model/RoomRtmpProxy.h"

namespace room {

// A server call whose record carries nothing: the call alone says what is asked.
template <class Role, void (RoomRtmpProxy::*Call)(const QVariantMap&)>
class PlainRequestCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        if (auto rtmp = this->rtmp()) ((*rtmp).*Call)(QVariantMap());
    }
};

}  // namespace room
