#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>

#include "platform/rtmp/LiveStreamCache.h"
#include "platform/rtmp/ServerConnection.h"

namespace rtmp {

// A small RTMP server for local stand-ins and tests: accepts connections through a hook,
// keeps non-persistent shared objects (use, change requests, send-message broadcasts) and
// relays each published live stream to the connections that play it.
class Server : public QObject {
    Q_OBJECT
public:
    explicit Server(QObject* parent = nullptr);

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return m_listener.serverPort(); }
    // Applied to every later connection.
    void setConnectHandler(ServerConnection::ConnectHandler handler);
    QList<ServerConnection*> connections() const;
    // Off: playing a name nobody publishes fails with StreamNotFound. On: the player waits
    // for the stream, as a live server does, so two sides may start playing each other at once.
    void setPlayWaitsForPublisher(bool waits) { m_playWaits = waits; }

    // Server-side changes and broadcasts on a shared object.
    void setSharedValue(const QString& object, const QString& key, const QVariant& value);
    void broadcast(const QString& object, const QString& handler, const QVariantList& args);

signals:
    // A client completed its connect; the server owns the connection.
    void clientConnected(rtmp::ServerConnection* connection);

private:
    struct SharedState {
        quint32 version = 0;
        QVariantMap data;
        QList<QPointer<ServerConnection>> subscribers;
    };
    struct StreamRef {
        QPointer<ServerConnection> connection;
        quint32 streamId = 0;
        bool operator==(const StreamRef&) const = default;
    };

    void onNewConnection();
    void onStreamCommand(ServerConnection* from, quint32 streamId, const Command& command);
    void onStreamMessage(ServerConnection* from, const Message& message);
    void onSharedObject(ServerConnection* from, const SharedObjectMessage& message);
    void forget(ServerConnection* connection);
    void forgetStream(ServerConnection* connection, quint32 streamId);
    void sendToSubscribers(const QString& object, const QList<SharedObjectEvent>& events,
                           ServerConnection* except = nullptr);

    QTcpServer m_listener;
    ServerConnection::ConnectHandler m_connectHandler;
    QList<QPointer<ServerConnection>> m_connections;
    QHash<QString, SharedState> m_shared;
    QHash<QString, StreamRef> m_publishers;
    QHash<QString, QList<StreamRef>> m_players;
    // For players that join a stream late.
    QHash<QString, LiveStreamCache> m_caches;
    bool m_playWaits = false;
};

}  // namespace rtmp
