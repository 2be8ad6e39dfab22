/*
 * Turns the messages of one client's Transport into answers and signals. Commands are decoded
 * first; until a connect command has been accepted nothing else is acted on, and afterwards
 * createStream is answered here, stream commands go out as signals and remaining names are tried
 * on the call client. The connect command also settles the AMF version used for what is sent.
 * Every way of ending leads to finish(), which reports the end once and turns later sends into
 * no-ops.
 */
#include "platform/rtmp/ServerConnection.h"

#include <QTcpSocket>

#include "platform/rtmp/CallClient.h"
#include "platform/rtmp/CommandCodec.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/SharedObjectCodec.h"
#include "platform/rtmp/StatusInfo.h"
#include "platform/rtmp/Transport.h"
#include "platform/rtmp/UserControlEvent.h"

namespace rtmp {

namespace {

constexpr quint32 kCommandChunkStream = 3;
constexpr quint32 kSharedObjectChunkStream = 5;
constexpr quint32 kChunkSize = 4096;
// Ids are handed out upwards from 1 and not reused, so this limits the streams created over the
// whole life of a connection, including deleted ones.
constexpr quint32 kMaxStreams = 64;

// These names are handed to the owner through streamCommand; the owner decides which of them have
// an effect.
bool isStreamCommand(const QString& name) {
    static const QStringList names{u"publish"_qs,      u"play"_qs,         u"closeStream"_qs,
                                   u"deleteStream"_qs, u"receiveAudio"_qs, u"receiveVideo"_qs};
    return names.contains(name);
}

}  // namespace

ServerConnection::ServerConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent), m_transport(new Transport(socket, Handshake::Role::Server, this)) {
    // The signals are connected before start(), so nothing the transport reports from then on is
    // missed.
    QObject::connect(m_transport, &Transport::messageReceived, this, &ServerConnection::onMessage);
    QObject::connect(m_transport, &Transport::failed, this, &ServerConnection::finish);
    QObject::connect(m_transport, &Transport::disconnected, this, &ServerConnection::finish);
    m_transport->start();
}

// Several paths can lead here for one ending, such as close() followed by the transport's
// disconnected signal; the flag makes closed() fire once. Both flags are set before the signal, so
// its receivers already see isConnected() as false and cannot send any more.
void ServerConnection::finish() {
    if (m_finished) return;
    m_finished = true;
    m_connected = false;
    emit closed();
}

void ServerConnection::close() {
    m_transport->close();
    finish();
}

void ServerConnection::sendMessage(const Message& message) {
    if (!m_finished) m_transport->send(message);
}

// Encodes a command on message stream 0. The message type and the encoder must use the same m_amf3
// value, since the type tells the receiver how to read the payload.
void ServerConnection::answer(const QString& name, double transactionId, const QVariant& object,
                              const QVariantList& args) {
    sendMessage(Message{
        kCommandChunkStream, m_amf3 ? MessageType::CommandAmf3 : MessageType::CommandAmf0, 0, 0,
        CommandCodec::encodeCommand(Command{name, transactionId, object, args}, m_amf3)});
}

void ServerConnection::call(const QString& name, const QVariantList& args) {
    // Transaction id 0 tells the client that no reply is expected. A call made before the connect
    // was accepted is dropped silently.
    if (m_connected) answer(name, 0, amf::null(), args);
}

void ServerConnection::sendStatus(quint32 streamId, const QVariantMap& info) {
    const Command command{u"onStatus"_qs, 0, amf::null(), {info}};
    // Status for the connection itself (stream 0) shares the command chunk stream 3; status for a
    // numbered stream travels on chunk stream 8.
    sendMessage(Message{streamId == 0 ? kCommandChunkStream : 8,
                        m_amf3 ? MessageType::CommandAmf3 : MessageType::CommandAmf0, 0, streamId,
                        CommandCodec::encodeCommand(command, m_amf3)});
}

void ServerConnection::sendSharedObject(const SharedObjectMessage& message) {
    sendMessage(Message{kSharedObjectChunkStream,
                        m_amf3 ? MessageType::SharedObjectAmf3 : MessageType::SharedObjectAmf0, 0,
                        0, SharedObjectCodec::encode(message, m_amf3)});
}

void ServerConnection::onMessage(const Message& message) {
    switch (message.typeId) {
        case MessageType::CommandAmf0:
        case MessageType::CommandAmf3: {
            Command command;
            QString error;
            if (!CommandCodec::decodeCommand(message, command, error)) {
                // A command that cannot be decoded ends the connection; the error text is not
                // passed on.
                close();
                return;
            }
            onCommand(message, command);
            return;
        }
        case MessageType::SharedObjectAmf0:
        case MessageType::SharedObjectAmf3: {
            SharedObjectMessage decoded;
            QString error;
            if (!SharedObjectCodec::decode(message, decoded, error)) {
                close();
                return;
            }
            // Shared-object messages are decoded even before connect, so a malformed one closes
            // the connection at any stage, but a valid one reaches the owner only after connect.
            if (m_connected) emit sharedObjectMessage(decoded);
            return;
        }
        default:
            // Message stream 0 belongs to the connection itself, so only messages on a numbered
            // stream are passed to the owner as stream messages.
            if (m_connected && message.streamId != 0) emit streamMessage(message);
    }
}

void ServerConnection::onCommand(const Message& message, const Command& command) {
    // Before connect, other commands are ignored without an answer. After it, a second connect has
    // no special meaning and falls through to onCall() like any other name.
    if (!m_connected) {
        if (command.name == u"connect"_qs) onConnect(command);
        return;
    }
    if (command.name == u"createStream"_qs) {
        // Ids 1 to 64 are granted; at the 65th request m_nextStreamId is 65 and the client gets
        // _error.
        if (m_nextStreamId > kMaxStreams) {
            answer(u"_error"_qs, command.transactionId, amf::null(), {});
            return;
        }
        const quint32 id = m_nextStreamId++;
        // The id is sent as a double, the AMF number type. The client learns it from this result
        // before StreamBegin refers to it.
        answer(u"_result"_qs, command.transactionId, amf::null(), {double(id)});
        m_transport->sendUserControl(UserControlEvent::StreamBegin, id);
        return;
    }
    if (isStreamCommand(command.name)) {
        // deleteStream names its target in the first argument, while the other commands act on the
        // stream they arrive on. A deleteStream with argument 2 sent on message stream 0 is
        // therefore reported for stream 2.
        const quint32 streamId = command.name == u"deleteStream"_qs
                                     ? quint32(command.args.value(0).toDouble())
                                     : message.streamId;
        emit streamCommand(streamId, command);
        return;
    }
    onCall(command);
}

void ServerConnection::onConnect(const Command& command) {
    m_record = command.commandObject.toMap();
    m_args = command.args;
    // Set before the handler runs, so that a rejection is encoded the way the client asked for as
    // well. A missing objectEncoding converts to 0 and selects AMF0.
    m_amf3 = m_record.value(u"objectEncoding"_qs).toDouble() == 3;
    QString why;
    if (m_connectHandler && !m_connectHandler(m_record, command.args, why)) {
        // The rejection has to be sent before close(), because sendMessage() drops everything once
        // the connection is finished.
        answer(u"_error"_qs, command.transactionId, amf::null(),
               {statusInfo(u"NetConnection.Connect.Rejected"_qs, u"error"_qs, why)});
        close();
        return;
    }
    m_transport->sendWindowAndBandwidth(Transport::kDefaultWindow);
    m_transport->setOutgoingChunkSize(kChunkSize);
    QVariantMap info = statusInfo(u"NetConnection.Connect.Success"_qs, u"status"_qs);
    info.insert(u"objectEncoding"_qs, m_amf3 ? 3.0 : 0.0);
    answer(u"_result"_qs, command.transactionId,
           QVariantMap{{u"capabilities"_qs, 31.0}, {u"mode"_qs, 1.0}}, {info});
    // Set after the success answer has been sent and before the signal, so a receiver of
    // connected() can use call() at once and its call follows the answer.
    m_connected = true;
    emit connected();
}

// The client object is asked first whether it knows the name. What the method returns is not
// passed on: success is answered with null, and only when a non-zero transaction id shows that the
// caller waits for a reply.
void ServerConnection::onCall(const Command& command) {
    if (m_client && m_client->hasMethod(command.name)) {
        m_client->invoke(command.name, command.args);
        if (command.transactionId != 0) {
            answer(u"_result"_qs, command.transactionId, amf::null(), {amf::null()});
        }
        return;
    }
    answer(u"_error"_qs, command.transactionId, amf::null(),
           {statusInfo(u"NetConnection.Call.Failed"_qs, u"error"_qs,
                       u"Method not found (%1)."_qs.arg(command.name))});
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_ServerConnection.cpp"
