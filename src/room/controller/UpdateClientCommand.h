#pragma once

#include <QStringList>
#include <memory>

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// The body's values go into the member record the body names: by the first of hash, room user
// hash and member type that the body holds, with no fallback to the others. A member not
// listed is appended where the role keeps every member, and dropped otherwise.
template <class Role>
class UpdateClientCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override {
        using ClientsProxy = typename Role::ClientsProxy;
        const auto clients = facade()->template retrieveProxy<ClientsProxy>(ClientsProxy::NAME);
        if (!clients) return;
        const QVariantMap& body = notification.getBody();
        auto record = identifiedRecord(*clients, body);
        if (!record) {
            if constexpr (!Role::ADDS_UNLISTED_CLIENTS) {
                return;
            } else {
                record = std::make_shared<typename ClientsProxy::Record>();
                clients->vo.list.push_back(record);
            }
        }
        shared::RecordFields::copyRecord(shared::RecordFields::of(*record), body);
    }

private:
    template <class ClientsProxy>
    static auto identifiedRecord(const ClientsProxy& clients, const QVariantMap& body)
        -> decltype(clients.getMyClient()) {
        static const QStringList choiceKeys{QStringLiteral("hash"),
                                            QStringLiteral("room_user_hash"),
                                            QStringLiteral("member_type")};
        for (const QString& key : choiceKeys) {
            if (body.contains(key)) return clients.getClient(key, body.value(key));
        }
        return nullptr;
    }
};

}  // namespace room
