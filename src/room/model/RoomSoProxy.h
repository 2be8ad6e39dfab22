#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "mvc/Proxy.h"
#include "platform/rtmp/CallTable.h"
#include "room/model/ReleasableResource.h"
#include "room/model/vo/RoomSoVO.h"

namespace rtmp {
class NetConnection;
}

namespace room {

class RoomClientVO;

// The room's broadcast channel, shared by both roles: the shared object on the room connection,
// its synchronisations and the broadcast handlers, filtered by own member and partner. A role
// sets the handlers whose effect is its own.
class RoomSoProxy : public mvc::Proxy, public ReleasableResource {
public:
    // Opens the channel over the connection unless it is open.
    void connect(rtmp::NetConnection* connection);
    void disconnectSo();
    rtmp::SharedObject* so() const { return record_.so.get(); }
    // Closes the channel and removes the proxy from its core.
    void dealloc();

    // The broadcast handlers, by name.
    rtmp::CallClient& client() { return handlers_; }

    void releaseQuietly() override;

protected:
    using Handler = std::function<void(const QVariantMap&)>;

    // record: the role's record, a member of the subclass; rtmpProxyName: the role's
    // streaming-server client, told when the own add-client record comes on the channel.
    RoomSoProxy(const QString& name, int partnerMemberType, RoomSoVO& record,
                QString rtmpProxyName);

    virtual std::shared_ptr<const RoomClientVO> myClient() const = 0;

    // A later registration of a name replaces the earlier one.
    void on(const QString& handler, Handler effect);
    Handler always(const QString& notification);
    Handler ownOnly(const QString& notification);
    Handler notOwn(const QString& notification);
    Handler nothing();
    bool isOwn(const QVariantMap& message, const QString& wireKey, const QString& field) const;
    bool isPartner(const QVariantMap& message) const;

private:
    void registerSharedHandlers();

    int partnerMemberType_;
    RoomSoVO& record_;
    QString rtmpProxyName_;
    rtmp::CallTable handlers_;
};

}  // namespace room
