#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "mvc/Proxy.h"
#include "platform/rtmp/CallTable.h"
#include "room/model/ReleasableResource.h"
#include "room/model/RoomJoinGate.h"
#include "room/model/vo/RoomRtmpVO.h"

namespace rtmp {
class MediaSource;
}

namespace room {

class RoomClientVO;

// The room's streaming-server client, shared by both roles: one connection per run, the
// guarded remote calls, the server's answers and pushes turned into notifications, the
// streams and the keep-alive. A role adds its own calls and callbacks and says which stream
// field is its published one.
class RoomRtmpProxy : public mvc::Proxy, public ReleasableResource {
public:
    // What differs between the roles in values.
    struct Role {
        QString keepAliveCall;
        int networkErrorReason = 0;
        int partnerMemberType = 0;
        RoomRtmpVO::Stream RoomRtmpVO::*publishField = nullptr;
        RoomRtmpVO::Stream RoomRtmpVO::*playField = nullptr;
        // The role's broadcast channel, which lives on this client's connection.
        QString soProxyName;
    };

    ~RoomRtmpProxy() override;

    // False from any failure status on: a lost connection stays in the record until the
    // disconnect, but carries nothing more.
    bool connected() const;
    // A connection of an earlier call goes quietly, with its streams and broadcast channel.
    void connectServer(const QString& address, const QVariantMap& connectRecord);
    // Closes and forgets the connection without raising anything.
    void disconnectServer();
    // The own add-client record has come on this connection: the member calls may go out.
    void ownRecordArrived();
    // Whether the own member is in the room on this connection (RoomJoinGate).
    bool joined() const { return join_.joined(); }

    // The remote calls both roles make; each goes out as RoomJoinGate says: the join's and the
    // leave's while connected, the others once joined.
    void requestOnlineClient(const QVariantMap& body);
    void requestFunctionalActivity(const QVariantMap& body);
    void requestNgWord(const QVariantMap& body);
    void requestAddClient(const QVariantMap& body);
    void requestPublishKey(const QVariantMap& body);
    void requestPlayKey(const QVariantMap& body);
    void requestEndChat(const QVariantMap& body);
    void requestDelClient(const QVariantMap& body);
    void requestOfflineClient(const QVariantMap& body);
    void requestCameraInfo(const QVariantMap& body);
    void requestStatusMic(const QVariantMap& body);

    // Streams: none while not connected, else the field's stream, created on first use.
    rtmp::NetStream* publishNs();
    rtmp::NetStream* playNs();
    void startPublish(const QString& key);
    // Sources are not owned and must outlive their attachment; nullptr detaches.
    void attachCamera(rtmp::MediaSource* camera);
    void attachMic(rtmp::MediaSource* microphone);
    void startPlay(const QString& key);
    // Ends what the played stream plays; the same stream object plays the next key.
    void stopPlay();
    void disposePublishNs();
    void disposePlayNs();

    void startUpdateTimer();
    void stopUpdateTimer();
    // Disposes the streams, disconnects and removes the proxy from its core.
    void dealloc();

    // The server's calls on the connection, by name.
    rtmp::CallClient& client() { return calls_; }

    void stopTimersQuietly() override;
    void releaseQuietly() override;

protected:
    enum class Body { None, Answer, Nothing };

    // record: the role's connection record, a member of the subclass.
    RoomRtmpProxy(const QString& name, Role role, RoomRtmpVO& record);

    RoomRtmpVO& record() { return record_; }
    const RoomRtmpVO& record() const { return record_; }
    // The own member record of the running core, none when there is none.
    virtual std::shared_ptr<const RoomClientVO> myClient() const = 0;
    // A play key about another member than the own one.
    virtual void routePlayKey(const QVariantMap& push) = 0;
    // Status of the played stream; the roles differ in what they raise.
    virtual void onPlayStatus(const QString&) {}
    // Every stream the role holds, each closed and dropped.
    virtual void disposeStreams();

    // Remote call guarded by the connection and join state (RoomJoinGate).
    void guardedCall(const QString& name, const QVariantMap& body);
    void raiseNetworkError();
    // Registration of callbacks; a later registration of a name replaces the earlier one.
    void on(const QString& callback, std::function<void(const QVariantMap&)> handler);
    void answer(const QString& callback, const QString& failed, const QString& succeeded,
                Body success);
    void push(const QString& callback, const QString& notification);
    void ignore(const QStringList& callbacks);

    rtmp::NetStream* streamIn(RoomRtmpVO::Stream& field, bool played);
    void dispose(RoomRtmpVO::Stream& field);
    bool isOwn(const QString& field, const QVariant& value) const;
    const Role& role() const { return role_; }

private:
    void registerSharedCallbacks();
    void onStatus(rtmp::NetConnection* from, const QVariantMap& info);
    void onAddClient(const QVariantMap& push);
    void onPublishKeyAnswer(const QVariantMap& answer);
    void onPlayKey(const QVariantMap& push);
    void keepAlive();
    void closeChannel();

    Role role_;
    bool lost_ = false;
    RoomJoinGate join_;
    RoomRtmpVO& record_;
    rtmp::CallTable calls_;
};

}  // namespace room
