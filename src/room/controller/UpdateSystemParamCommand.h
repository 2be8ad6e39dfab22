#pragma once

#include "room/controller/WebInfoCommand.h"
#include "shared/model/vo/RecordFields.h"
#include "room/util/RoomStringUtil.h"

namespace room {

// Copies a body into the session parameters: keys camel-cased, "reason" into endReason,
// undeclared names ignored.
template <class Role>
class UpdateSystemParamCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto params = this->systemParam();
        if (!params) return;
        const QVariantMap& body = notification.getBody();
        for (auto it = body.cbegin(); it != body.cend(); ++it) {
            QString field = RoomStringUtil::toCamelCase(it.key());
            if (field == QLatin1String("reason")) field = QStringLiteral("endReason");
            shared::RecordFields::store(shared::RecordFields::of(params->vo), field, it.value());
        }
    }
};

}  // namespace room
