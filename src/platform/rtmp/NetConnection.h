#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "platform/rtmp/Command.h"
#include "platform/rtmp/Message.h"
#include "platform/rtmp/Responder.h"

namespace rtmp {

class CallClient;
class NetStream;
class SharedObject;
class Transport;

// A client connection to an RTMP application with object encoding 3. connect() with a null
// address makes a local connection that succeeds at once and sends nothing.
class NetConnection : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 1935;
    static constexpr quint32 kCommandChunkStream = 3;

    explicit NetConnection(QObject* parent = nullptr);
    ~NetConnection() override;

    // url is "rtmp://host[:port]/app[/instance]"; extraArgs follow the connect record.
    void connect(const QString& url, const QVariantList& extraArgs = {});
    void close();
    bool connected() const { return m_state == State::Connected; }
    bool isLocal() const { return m_local; }
    QString uri() const { return m_uri; }

    // A remote call; the server answers through responder, or by calling back the client.
    void call(const QString& name, const QVariantList& args, const Responder& responder = {});
    // Receives the server's calls; not owned. An unknown name raises asyncError.
    void setClient(CallClient* client) { m_client = client; }

    // For streams and shared objects on this connection.
    void sendCommand(quint32 streamId, quint32 chunkStreamId, const Command& command,
                     const Responder& responder = {});
    void sendMessage(const Message& message);
    void attachStream(quint32 streamId, NetStream* stream);
    void detachStream(quint32 streamId);
    void attachSharedObject(const QString& name, SharedObject* object);
    void detachSharedObject(const QString& name);

signals:
    void netStatus(const QVariantMap& info);
    void asyncError(const QString& message);

private:
    enum class State { Idle, Connecting, Connected, Closed };

    void connectLocal();
    void onTransportReady();
    void onMessage(const rtmp::Message& message);
    void onCommand(const Message& message, const Command& command);
    void onAnswer(const Command& command);
    void onConnectAnswer(const Command& command);
    void onServerStatus(const QVariantList& args);
    void dispatchToClient(const Command& command);
    void routeToSharedObject(const Message& message);
    void failWith(const QString& code, const QString& description);
    void emitLater(const QVariantMap& info);
    void dropTransport();

    State m_state = State::Idle;
    bool m_local = false;
    QString m_uri;
    QString m_app;
    QVariantList m_extraArgs;
    Transport* m_transport = nullptr;
    CallClient* m_client = nullptr;
    double m_nextTransaction = 2;
    QHash<qint64, Responder> m_pending;
    QHash<quint32, QPointer<NetStream>> m_streams;
    QHash<QString, QPointer<SharedObject>> m_sharedObjects;
};

}  // namespace rtmp
