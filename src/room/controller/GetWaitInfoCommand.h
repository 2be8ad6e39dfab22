#pragma once

#include "room/controller/WebInfoCommand.h"
#include "shared/model/vo/RecordFields.h"

namespace room {

// Asks for the wait info; the own record keeps meet_flg for the connect-info request after it.
template <class Role>
class GetWaitInfoCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification& notification) override {
        using C = typename Role::AppConst;
        auto me = this->myClient();
        auto http = this->httpProxy();
        if (!me || !http) return;
        const QVariant meetFlg = notification.value(QStringLiteral("meet_flg"));
        shared::RecordFields::store(shared::RecordFields::of(*me), QStringLiteral("meetFlg"), meetFlg);
        http->getWaitInfo(this->address(C::URL_GET_WAIT_INFO),
                          {{QStringLiteral("hash"), me->hash},
                           {QStringLiteral("meet_flg"), meetFlg},
                           {QStringLiteral("device_type"), C::CURRENT_DEVICE_TYPE}});
    }
};

}  // namespace room
