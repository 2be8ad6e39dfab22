#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Once the end of the chat has been asked for, the first reason of that leave stays.
template <class Role>
class SaveEndReasonCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto params = this->systemParam();
        if (!params || params->vo.isProcessingEndChat) return;
        shared::RecordFields::store(shared::RecordFields::of(params->vo), QStringLiteral("endReason"),
                            notification.value(QStringLiteral("reason")));
    }
};

}  // namespace room
