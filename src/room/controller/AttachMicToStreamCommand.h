#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/StreamSources.h"

namespace room {

// Puts the microphone onto the published stream when the role's session state calls for it.
template <class Role>
class AttachMicToStreamCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto rtmp = this->rtmp();
        auto device = this->device();
        auto clients = this->clients();
        if (!rtmp || !device || !clients || !Role::sendsMic(*clients)) return;
        if (media::Microphone* microphone = device->mic()) {
            rtmp->attachMic(shared::StreamSources::of(microphone));
        }
    }
};

}  // namespace room
