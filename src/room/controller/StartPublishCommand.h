#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Publishes the own stream under the key of the server's publish-key record.
template <class Role>
class StartPublishCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        if (auto rtmp = this->rtmp()) {
            rtmp->startPublish(shared::RecordFields::toText(notification.value(QStringLiteral("key"))));
        }
    }
};

}  // namespace room
