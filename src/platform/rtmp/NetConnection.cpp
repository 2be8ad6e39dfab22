/*
 * Runs the client side of an RTMP connection. connect() opens a socket under a Transport, whose
 * ready signal triggers the connect command; the answer to it moves the state to Connected. Later
 * commands that want an answer get a number, and their responders wait in m_pending until a
 * _result or _error returns it. Incoming messages pass through onMessage, which routes them by
 * type and stream id to a responder, a stream, a shared object or the client. Where the connection
 * ends, the transport is dropped and the state set before netStatus is emitted, so handlers see
 * the final state.
 */
#include "platform/rtmp/NetConnection.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "platform/rtmp/CallClient.h"
#include "platform/rtmp/CommandCodec.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/NetStream.h"
#include "platform/rtmp/SharedObject.h"
#include "platform/rtmp/SharedObjectCodec.h"
#include "platform/rtmp/StatusInfo.h"
#include "platform/rtmp/Transport.h"

namespace rtmp {

namespace {

// Calls count up from 2 in m_nextTransaction, so none of them can share this number.
constexpr double kConnectTransaction = 1;
constexpr quint32 kChunkSize = 4096;

QVariantMap connectRecord(const QString& app, const QString& tcUrl) {
    return {{u"app"_qs, app},           {u"flashVer"_qs, u"LNX 11,0,0,0"_qs},
            {u"tcUrl"_qs, tcUrl},       {u"fpad"_qs, false},
            {u"capabilities"_qs, 15.0}, {u"audioCodecs"_qs, 3575.0},
            {u"videoCodecs"_qs, 252.0}, {u"videoFunction"_qs, 1.0},
            {u"objectEncoding"_qs, 3.0}};
}

// Searches by type, not position. Without a record the map is empty, its code reads as an empty
// string, and callers can test that to fall back on a status of their own.
QVariantMap firstRecord(const QVariantList& args) {
    for (const QVariant& arg : args) {
        if (arg.metaType().id() == QMetaType::QVariantMap) return arg.toMap();
    }
    return {};
}

}  // namespace

NetConnection::NetConnection(QObject* parent) : QObject(parent) {}

// Not close(), which would emit netStatus from a half-destroyed object.
NetConnection::~NetConnection() {
    dropTransport();
}

// Can be called again on a used connection: the old transport goes without a status, and
// responders still waiting are discarded uncalled.
void NetConnection::connect(const QString& url, const QVariantList& extraArgs) {
    dropTransport();
    m_pending.clear();
    m_uri = url;
    // Only a null string means local. An empty but non-null one goes on to the address check and
    // fails there.
    m_local = url.isNull();
    if (m_local) {
        connectLocal();
        return;
    }
    const QUrl parsed(url);
    m_app = parsed.path().mid(1);
    if (parsed.scheme() != u"rtmp"_qs || parsed.host().isEmpty() || m_app.isEmpty()) {
        m_state = State::Closed;
        // Deferred so that the status arrives after connect() has returned, as it does for a real
        // connection.
        emitLater(
            statusInfo(u"NetConnection.Connect.Failed"_qs, u"error"_qs, u"not an rtmp address"_qs));
        return;
    }
    m_state = State::Connecting;
    m_extraArgs = extraArgs;
    auto* socket = new QTcpSocket;
    m_transport = new Transport(socket, Handshake::Role::Client, this);
    QObject::connect(socket, &QTcpSocket::connected, m_transport, &Transport::start);
    QObject::connect(m_transport, &Transport::ready, this, &NetConnection::onTransportReady);
    QObject::connect(m_transport, &Transport::messageReceived, this, &NetConnection::onMessage);
    QObject::connect(m_transport, &Transport::failed, this, [this](const QString& reason) {
        failWith(u"NetConnection.Connect.Failed"_qs, reason);
    });
    // The state is read when the loss happens: an established connection reports Closed, one still
    // connecting reports Failed.
    QObject::connect(m_transport, &Transport::disconnected, this, [this] {
        failWith(m_state == State::Connected ? u"NetConnection.Connect.Closed"_qs
                                             : u"NetConnection.Connect.Failed"_qs,
                 u"connection lost"_qs);
    });
    // Comes last, when all handlers are in place. An address without a port uses 1935.
    socket->connectToHost(parsed.host(), quint16(parsed.port(kDefaultPort)));
}

void NetConnection::connectLocal() {
    m_state = State::Connected;
    emitLater(statusInfo(u"NetConnection.Connect.Success"_qs, u"status"_qs));
}

// With this as the context object, the pending status is cancelled if the connection is destroyed
// first.
void NetConnection::emitLater(const QVariantMap& info) {
    QTimer::singleShot(0, this, [this, info] { emit netStatus(info); });
}

// A second close(), or one before any connect(), emits nothing.
void NetConnection::close() {
    const bool wasOpen = m_state == State::Connecting || m_state == State::Connected;
    dropTransport();
    m_state = State::Closed;
    if (wasOpen) emit netStatus(statusInfo(u"NetConnection.Connect.Closed"_qs, u"status"_qs));
}

// Signals are cut first so that close() cannot re-enter failWith. Deletion is deferred because
// this often runs inside a slot called by the transport itself.
void NetConnection::dropTransport() {
    if (!m_transport) return;
    m_transport->disconnect(this);
    m_transport->close();
    m_transport->deleteLater();
    m_transport = nullptr;
}

void NetConnection::failWith(const QString& code, const QString& description) {
    // Reports only the first failure; later ones find the state already Closed.
    if (m_state == State::Closed) return;
    dropTransport();
    m_state = State::Closed;
    emit netStatus(statusInfo(code, u"error"_qs, description));
}

void NetConnection::onTransportReady() {
    m_transport->setOutgoingChunkSize(kChunkSize);
    // Built and sent directly, since sendCommand refuses anything until the state is Connected.
    Command command{u"connect"_qs, kConnectTransaction, connectRecord(m_app, m_uri), m_extraArgs};
    sendMessage(Message{kCommandChunkStream, MessageType::CommandAmf3, 0, 0,
                        CommandCodec::encodeCommand(command, true)});
}

void NetConnection::call(const QString& name, const QVariantList& args,
                         const Responder& responder) {
    sendCommand(0, kCommandChunkStream, Command{name, 0, amf::null(), args}, responder);
}

// Only a command with a responder takes a number: the first gets 2, the next 3, while the others
// keep the 0 they came with. On a local or unconnected connection the command is dropped and its
// responder is never called.
void NetConnection::sendCommand(quint32 streamId, quint32 chunkStreamId, const Command& command,
                                const Responder& responder) {
    if (m_local || !connected()) return;
    Command numbered = command;
    if (responder.result || responder.status) {
        numbered.transactionId = m_nextTransaction++;
        m_pending.insert(qint64(numbered.transactionId), responder);
    }
    sendMessage(Message{chunkStreamId, MessageType::CommandAmf3, 0, streamId,
                        CommandCodec::encodeCommand(numbered, true)});
}

// Checks for a transport, not for the Connected state, so the connect command can pass while still
// Connecting.
void NetConnection::sendMessage(const Message& message) {
    if (m_transport) m_transport->send(message);
}

// The table holds weak pointers: a stream destroyed without detaching reads as null and its
// messages are ignored.
void NetConnection::attachStream(quint32 streamId, NetStream* stream) {
    m_streams.insert(streamId, stream);
}

void NetConnection::detachStream(quint32 streamId) {
    m_streams.remove(streamId);
}

void NetConnection::attachSharedObject(const QString& name, SharedObject* object) {
    m_sharedObjects.insert(name, object);
}

void NetConnection::detachSharedObject(const QString& name) {
    m_sharedObjects.remove(name);
}

void NetConnection::onMessage(const Message& message) {
    switch (message.typeId) {
        case MessageType::CommandAmf0:
        case MessageType::CommandAmf3: {
            Command command;
            QString error;
            // A command that cannot be decoded ends the whole connection, not just the call or
            // stream it was meant for.
            if (!CommandCodec::decodeCommand(message, command, error)) {
                failWith(u"NetConnection.Connect.Failed"_qs, error);
                return;
            }
            onCommand(message, command);
            return;
        }
        case MessageType::SharedObjectAmf0:
        case MessageType::SharedObjectAmf3:
            routeToSharedObject(message);
            return;
        default:
            break;
    }
    const QPointer<NetStream> stream = m_streams.value(message.streamId);
    // Stream 0 belongs to the connection itself and is never looked up as a stream; unknown ids
    // are ignored.
    if (message.streamId != 0 && stream && !stream->handleMessage(message)) {
        failWith(u"NetConnection.Connect.Failed"_qs, u"malformed data message"_qs);
    }
}

void NetConnection::onCommand(const Message& message, const Command& command) {
    // Answers are matched before the stream id is looked at, because transaction numbers are
    // shared by all streams of the connection.
    if (command.name == u"_result"_qs || command.name == u"_error"_qs) {
        onAnswer(command);
        return;
    }
    if (message.streamId != 0) {
        const QPointer<NetStream> stream = m_streams.value(message.streamId);
        if (stream) stream->handleCommand(command);
        return;
    }
    if (command.name == u"onStatus"_qs) {
        onServerStatus(command.args);
        return;
    }
    // Calls from the server are ignored until it has accepted the connect.
    if (connected()) dispatchToClient(command);
}

void NetConnection::onAnswer(const Command& command) {
    if (command.transactionId == kConnectTransaction && m_state == State::Connecting) {
        onConnectAnswer(command);
        return;
    }
    // Taking the entry out before calling it means a responder runs at most once. An unknown
    // number yields an empty responder: a _result is then ignored, while an _error still surfaces
    // through netStatus.
    const Responder responder = m_pending.take(qint64(command.transactionId));
    const bool ok = command.name == u"_result"_qs;
    if (ok && responder.result) {
        responder.result(command.args);
    } else if (!ok && responder.status) {
        responder.status(command.args);
    } else if (!ok) {
        QVariantMap info = firstRecord(command.args);
        if (info.value(u"code"_qs).toString().isEmpty()) {
            info = statusInfo(u"NetConnection.Call.Failed"_qs, u"error"_qs);
        }
        emit netStatus(info);
    }
}

// Keeps the server's own status when it has a code and fills in a standard one otherwise. The
// state changes before the signal, so a success handler can make calls at once.
void NetConnection::onConnectAnswer(const Command& command) {
    QVariantMap info = firstRecord(command.args);
    if (command.name == u"_result"_qs) {
        m_state = State::Connected;
        if (info.value(u"code"_qs).toString().isEmpty()) {
            info = statusInfo(u"NetConnection.Connect.Success"_qs, u"status"_qs);
        }
        emit netStatus(info);
        return;
    }
    if (info.value(u"code"_qs).toString().isEmpty()) {
        info = statusInfo(u"NetConnection.Connect.Rejected"_qs, u"error"_qs);
    }
    dropTransport();
    m_state = State::Closed;
    emit netStatus(info);
}

// Status pushed on stream 0; a Connect code other than success means the server is done.
void NetConnection::onServerStatus(const QVariantList& args) {
    const QVariantMap info = firstRecord(args);
    const QString code = info.value(u"code"_qs).toString();
    // For example, NetConnection.Connect.Closed drops the transport, while
    // NetConnection.Call.Failed is only passed on.
    if (code.startsWith(u"NetConnection.Connect."_qs) &&
        code != u"NetConnection.Connect.Success"_qs) {
        dropTransport();
        m_state = State::Closed;
    }
    emit netStatus(info);
}

void NetConnection::dispatchToClient(const Command& command) {
    if (m_client && m_client->hasMethod(command.name)) {
        m_client->invoke(command.name, command.args);
        return;
    }
    emit asyncError(u"NetConnection was unable to invoke callback %1"_qs.arg(command.name));
}

void NetConnection::routeToSharedObject(const Message& message) {
    SharedObjectMessage decoded;
    QString error;
    if (!SharedObjectCodec::decode(message, decoded, error)) {
        failWith(u"NetConnection.Connect.Failed"_qs, error);
        return;
    }
    const QPointer<SharedObject> object = m_sharedObjects.value(decoded.name);
    // Updates for a name with no attached object are dropped without a status.
    if (object) object->handleMessage(decoded);
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_NetConnection.cpp"
