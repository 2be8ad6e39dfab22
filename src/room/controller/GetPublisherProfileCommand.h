/*
 * Finds the performer in the member list by member type, not through partner(), and requests the
 * profile by that record's hash.
 */
#pragma once

#include "room/controller/WebInfoCommand.h"

namespace room {

// The performer's profile for the audience's profile popup.
template <class Role>
class GetPublisherProfileCommand : public WebInfoCommand<Role> {
public:
    void execute(const mvc::Notification&) override {
        using C = typename Role::AppConst;
        auto performer =
            this->clientOfType(QStringLiteral("member_type"), C::MEMBER_TYPE_PUBLISHER);
        auto http = this->httpProxy();
        // With no publisher-type record found, the command ends silently, without a request.
        if (!performer || !http) return;
        http->getPublisherInfo(this->address(C::URL_GET_PUBLISHER_INFO),
                               {{QStringLiteral("hash"), performer->hash}});
    }
};

}  // namespace room
