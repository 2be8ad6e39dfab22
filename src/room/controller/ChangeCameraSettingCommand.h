#pragma once

#include "room/controller/RoomCommand.h"
#include "room/model/CameraTier.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Sets the own image-quality tier from the request and applies it to every camera. A value
// that names no tier keeps the one set before, which is applied again.
template <class Role>
class ChangeCameraSettingCommand : public RoomCommand<Role> {
    using C = typename Role::AppConst;

public:
    void execute(const mvc::Notification& notification) override {
        const auto devices = this->device();
        if (!devices || !devices->cam()) return;
        const auto me = this->myClient();
        if (!me) return;
        const QVariantMap& body = notification.getBody();
        const QVariant isHigh = body.value(QStringLiteral("is_high"));
        const QVariant quality = body.value(QStringLiteral("quality"));
        if constexpr (Role::TAKES_IS_HIGH) {
            if (isHigh.isValid()) {
                me->qualitySetting = isTrue(isHigh) ? C::QUALITY_HIGH : C::QUALITY_LOW;
            } else if (isTier(quality)) {
                me->qualitySetting = shared::RecordFields::toInteger(quality);
            }
        } else {
            if (!body.contains(QStringLiteral("quality"))) return;
            if (isTier(quality)) me->qualitySetting = shared::RecordFields::toInteger(quality);
        }
        if (const auto tier = CameraTier::of(devices->vo, me->qualitySetting)) {
            tier->applyToCameras(int(devices->camNames().size()));
        }
        if constexpr (requires { C::CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY; }) {
            this->sendNotification(C::CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY);
        }
    }

private:
    static bool isTrue(const QVariant& value) {
        return value.typeId() == QMetaType::Bool && value.toBool();
    }
    // 3, 2 or 1, compared as numbers (the server's "2" is 2; 2.5 names no tier).
    static bool isTier(const QVariant& value) {
        const double number = shared::RecordFields::toReal(value);
        return number == C::QUALITY_HIGH || number == C::QUALITY_NORMAL || number == C::QUALITY_LOW;
    }
};

}  // namespace room
