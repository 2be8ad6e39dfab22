#pragma once

#include "room/controller/RoomCommand.h"

namespace room {

// Asks the server once per run to end the chat. The latch is set before the call, so a call
// the client cannot send still counts as the run's one request.
template <class Role>
class RequestEndChatCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        auto params = this->systemParam();
        auto rtmp = this->rtmp();
        const auto me = this->myClient();
        if (!params || !rtmp || !me) return;
        if (const auto refusal = Role::endChatRefusal(*me)) {
            this->sendNotification(*refusal);
            return;
        }
        if (params->vo.isProcessingEndChat) return;
        params->vo.isProcessingEndChat = true;
        rtmp->requestEndChat(QVariantMap());
    }
};

}  // namespace room
