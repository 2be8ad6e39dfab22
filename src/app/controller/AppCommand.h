#pragma once

#include <memory>

#include "app/constant/AppConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/DeviceProxy.h"
#include "app/model/HttpProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/model/XMLDataProxy.h"
#include "mvc/Command.h"
#include "mvc/Facade.h"

// What the one-to-one commands look up at every run, each proxy by its name; a proxy that is
// not registered comes back empty, so a command run before the start-up does nothing.
class AppCommand : public mvc::SimpleCommand {
protected:
    template <class P>
    std::shared_ptr<P> proxy() const {
        return facade() ? facade()->template retrieveProxy<P>(P::NAME) : nullptr;
    }
    auto store() const { return proxy<LocalSharedProxy>(); }
    auto http() const { return proxy<HttpProxy>(); }
    auto connectInfo() const { return proxy<XMLDataProxy>(); }
    auto devices() const { return proxy<DeviceProxy>(); }
    auto rtmp() const { return proxy<RtmpProxy>(); }
    auto account() const { return proxy<AccountVoProxy>(); }
    // The account's client hash, empty before a sign-in.
    QString ownHash() const {
        const auto me = account();
        return me ? me->vo.clientHash : QString();
    }
    // The record of an invitation and of its cancelling: the invited user, then the own hash.
    QVariantMap invitationRecord(const mvc::Notification& notification) const {
        return {{QStringLiteral("answer_client_hash"),
                 notification.value(QStringLiteral("answer_client_hash"))},
                {QStringLiteral("caller_client_hash"), ownHash()}};
    }
};
