#pragma once

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "shared/model/vo/RecordFields.h"
#include "room/util/RoomStringUtil.h"

namespace room {

// Tells the sender the own chat state: the trigger's record comes back with the state's keys
// added, so what the sender put in (trigger, orientations, target) travels with the answer.
// Without an own record nothing is answered.
template <class Role>
class GetChatInfoCommand : public mvc::SimpleCommand {
    using C = typename Role::AppConst;

public:
    void execute(const mvc::Notification& notification) override {
        using ClientsProxy = typename Role::ClientsProxy;
        const auto clients = facade()->template retrieveProxy<ClientsProxy>(ClientsProxy::NAME);
        const auto me = clients ? clients->getMyClient() : nullptr;
        if (!me) return;
        QVariantMap answer = notification.getBody();
        const QString& trigger = notification.getName();
        if (trigger == C::VIEW_GET_CHAT_INFO_ORIENTATION) {
            answerOrientation(answer, me->chatMode);
        } else if (trigger == C::VIEW_GET_CHAT_INFO) {
            const QString& key = Role::CHAT_INFO_STATE_KEY;
            answer.insert(key, shared::RecordFields::read(shared::RecordFields::of(std::as_const(*me)),
                                                  RoomStringUtil::toCamelCase(key)));
            sendNotification(C::CONTROLLER_SUCCESS_GET_CHAT_INFO, answer);
        } else if constexpr (requires { C::VIEW_GET_CHAT_INFO_CAMERA_SETTING; }) {
            if (trigger == C::VIEW_GET_CHAT_INFO_CAMERA_SETTING) {
                answer.insert(QStringLiteral("chat_mode"), me->chatMode);
                sendNotification(C::CONTROLLER_SUCCESS_GET_CAMERA_INFO_CAMERA_SETTING, answer);
            }
        }
    }

private:
    // The video widgets only choose the direction of a quarter turn from the index, so an
    // index that names no camera (none chosen, none present) goes out as it stands.
    void answerOrientation(QVariantMap& answer, int chatMode) {
        using DeviceProxy = typename Role::DeviceProxy;
        const auto devices = facade()->template retrieveProxy<DeviceProxy>(DeviceProxy::NAME);
        if (!devices) return;
        answer.insert(QStringLiteral("cam_index"), devices->vo.camIndex);
        answer.insert(QStringLiteral("chat_mode"), chatMode);
        sendNotification(C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION, answer);
    }
};

}  // namespace room
