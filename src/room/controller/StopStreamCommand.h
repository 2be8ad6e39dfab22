#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Closes the own published stream, then the partner's played one.
template <class Role>
class StopStreamCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        if (!rtmp) return;
        rtmp->disposePublishNs();
        rtmp->disposePlayNs();
    }
};

}  // namespace room
