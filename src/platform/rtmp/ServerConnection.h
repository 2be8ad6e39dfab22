#pragma once

#include <QObject>
#include <QVariantMap>
#include <functional>

#include "platform/rtmp/Command.h"
#include "platform/rtmp/Message.h"
#include "platform/rtmp/SharedObjectMessage.h"

class QTcpSocket;

namespace rtmp {

class CallClient;
class Transport;

// The server side of one client connection: accepting handshake, the connect command through
// an accept/reject hook, the client's calls to a CallClient, calls pushed to the client and
// stream ids. Stream commands, media and shared-object messages go to the owner as signals.
class ServerConnection : public QObject {
    Q_OBJECT
public:
    // Sees the connect record and the extra arguments; returns false (with a description)
    // to reject.
    using ConnectHandler =
        std::function<bool(const QVariantMap& record, const QVariantList& args, QString& why)>;

    // Takes ownership of the socket.
    explicit ServerConnection(QTcpSocket* socket, QObject* parent = nullptr);

    void setConnectHandler(ConnectHandler handler) { m_connectHandler = std::move(handler); }
    // Receives the client's calls; not owned. Unknown names are answered with _error.
    void setClient(CallClient* client) { m_client = client; }

    bool isConnected() const { return m_connected; }
    const QVariantMap& connectRecord() const { return m_record; }
    // The arguments that followed the connect record.
    const QVariantList& connectArgs() const { return m_args; }
    bool usesAmf3() const { return m_amf3; }

    void call(const QString& name, const QVariantList& args);
    void sendStatus(quint32 streamId, const QVariantMap& info);
    void sendSharedObject(const SharedObjectMessage& message);
    void sendMessage(const Message& message);
    void close();

signals:
    void connected();
    void closed();
    void streamCommand(quint32 streamId, const rtmp::Command& command);
    void streamMessage(const rtmp::Message& message);
    void sharedObjectMessage(const rtmp::SharedObjectMessage& message);

private:
    void onMessage(const rtmp::Message& message);
    void onCommand(const Message& message, const Command& command);
    void onConnect(const Command& command);
    void onCall(const Command& command);
    void answer(const QString& name, double transactionId, const QVariant& object,
                const QVariantList& args);
    void finish();

    Transport* m_transport;
    ConnectHandler m_connectHandler;
    CallClient* m_client = nullptr;
    QVariantMap m_record;
    QVariantList m_args;
    bool m_connected = false;
    bool m_amf3 = false;
    bool m_finished = false;
    quint32 m_nextStreamId = 1;
};

}  // namespace rtmp
