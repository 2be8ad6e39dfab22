#pragma once

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Passes a room comment on to the chat history with its sender's member type. A sender the
// member list does not hold is the role's affair: dropped, or given the role's member type
// for strangers.
template <class Role>
class GetPublicCommentCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override {
        using ClientsProxy = typename Role::ClientsProxy;
        const auto clients = facade()->template retrieveProxy<ClientsProxy>(ClientsProxy::NAME);
        if (!clients) return;
        QVariantMap comment = notification.getBody();
        const QVariant sender = comment.value(QStringLiteral("room_user_hash"));
        // Without a sender hash the look-up would match any member whose hash is still unknown
        // (the performer before its add-client record) and speak in that member's name.
        const auto record = shared::RecordFields::isAbsent(sender)
                                ? nullptr
                                : clients->getClient(QStringLiteral("roomUserHash"), sender);
        int memberType = 0;
        if (record) {
            memberType = record->memberType;
        } else if (Role::UNLISTED_SENDER_MEMBER_TYPE) {
            memberType = *Role::UNLISTED_SENDER_MEMBER_TYPE;
        } else {
            return;
        }
        comment.insert(QStringLiteral("member_type"), memberType);
        sendNotification(Role::AppConst::CONTROLLER_GET_PUBLIC_COMMENT, comment);
    }
};

}  // namespace room
