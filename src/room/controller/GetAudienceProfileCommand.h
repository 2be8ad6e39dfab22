/*
 * Asks over HTTP for a profile by two hashes, the partner's as aud_hash and the own record's as
 * pub_hash.
 */
#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// The partner viewer's profile for the publisher's profile popup.
template <class Role>
class GetAudienceProfileCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        using C = typename Role::AppConst;
        auto me = this->myClient();
        auto partner = this->partner();
        auto http = this->httpProxy();
        // Both hashes go into the request, so without a partner nothing is asked.
        if (!me || !partner || !http) return;
        http->getAudienceInfo(
            this->address(C::URL_GET_AUDIENCE_INFO),
            {{QStringLiteral("aud_hash"), partner->hash}, {QStringLiteral("pub_hash"), me->hash}});
    }
};

}  // namespace room
