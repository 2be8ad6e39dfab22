#pragma once

#include "room/controller/RoomCommand.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Keeps the connect info in the session parameters and connects to the room it names; the
// role says what the own record takes from it and what the connect record carries.
template <class Role>
class ConnectServerCommand : public RoomCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        auto params = this->systemParam();
        auto rtmp = this->rtmp();
        if (!params || !rtmp) return;
        const QVariantMap& info = notification.getBody();
        auto fields = shared::RecordFields::of(params->vo);
        shared::RecordFields::store(fields, QStringLiteral("token"), info.value(QStringLiteral("token")));
        shared::RecordFields::store(fields, QStringLiteral("url"), info.value(QStringLiteral("url")));
        shared::RecordFields::store(fields, QStringLiteral("roomHash"),
                            info.value(QStringLiteral("room_hash")));
        const auto me = this->myClient();
        if (!me) return;
        Role::takeConnectInfo(*me, info);
        rtmp->connectServer(address(params->vo), Role::connectRecord(params->vo, *me));
    }

private:
    template <class Params>
    static QString address(const Params& params) {
        return QStringLiteral("rtmp://") + params.url + '/' + Role::AppConst::SERVER_APP_NAME +
               '/' + params.roomHash;
    }
};

}  // namespace room
