/*
 * Runs an RTMP connection as one pipeline: socket bytes go to the handshake until it is done, then
 * into the chunk reader, whose whole messages are either consumed as protocol control or emitted.
 * Outgoing messages take the reverse path through the chunk writer, and are dropped before the
 * handshake completes or after the connection has finished. m_finished is shared by all the ending
 * paths, so at most one of failed and disconnected is emitted, and neither after close().
 * Listeners may delete or close the transport from a signal, which the read path checks for.
 */
#include "platform/rtmp/Transport.h"

#include "platform/rtmp/ByteCursor.h"
#include "platform/rtmp/ByteWriter.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/UserControlEvent.h"

namespace rtmp {

namespace {

Message controlMessage(quint8 type, const QByteArray& payload) {
    return Message{Transport::kControlChunkStream, type, 0, 0, payload};
}

QByteArray u32Payload(quint32 value) {
    ByteWriter out;
    out.writeU32(value);
    return out.take();
}

}  // namespace

Transport::Transport(QTcpSocket* socket, Handshake::Role role, QObject* parent)
    : QObject(parent), m_socket(socket), m_handshake(role) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &Transport::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &Transport::onSocketGone);
    connect(socket, &QTcpSocket::errorOccurred, this, &Transport::onSocketGone);
}

// The socket is a child and is deleted later by the QObject destructor, so its signals are cut
// while this object is still whole.
Transport::~Transport() {
    if (m_socket) m_socket->disconnect(this);
}

void Transport::start() {
    writeRaw(m_handshake.start());
    // Bytes that arrived before the constructor connected readyRead would otherwise sit unread
    // until more came in.
    if (m_socket && m_socket->bytesAvailable() > 0) onReadyRead();
}

void Transport::writeRaw(const QByteArray& bytes) {
    if (m_socket && !bytes.isEmpty()) m_socket->write(bytes);
}

void Transport::send(const Message& message) {
    if (!isReady() || m_finished) return;
    writeRaw(m_writer.write(message));
}

void Transport::sendUserControl(quint16 event, quint32 value) {
    ByteWriter out;
    out.writeU16(event);
    out.writeU32(value);
    send(controlMessage(MessageType::UserControl, out.take()));
}

void Transport::setOutgoingChunkSize(quint32 size) {
    // Chunk sizes must be nonzero and fit in 31 bits: 0 becomes 1, and 0x80000000 becomes
    // 0x7FFFFFFF.
    size = qBound<quint32>(1, size, 0x7FFFFFFF);
    // The announcement itself has to be cut with the old size, because the peer applies the new
    // one only after reading it.
    send(controlMessage(MessageType::SetChunkSize, u32Payload(size)));
    m_writer.setChunkSize(size);
}

void Transport::sendWindowAndBandwidth(quint32 window) {
    send(controlMessage(MessageType::WindowAckSize, u32Payload(window)));
    QByteArray bandwidth = u32Payload(window);
    bandwidth.append(char(2));  // dynamic limit
    send(controlMessage(MessageType::SetPeerBandwidth, bandwidth));
}

void Transport::close() {
    m_finished = true;
    if (!m_socket) return;
    // Disconnecting first keeps a deliberate close from being reported as a lost connection.
    // Unlike the abort in fail(), disconnectFromHost() still lets queued bytes go out.
    m_socket->disconnect(this);
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void Transport::fail(const QString& reason) {
    if (m_finished) return;
    m_finished = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    // Emitted last, with no member touched afterwards, since the listener may delete this object.
    emit failed(reason);
}

void Transport::onSocketGone() {
    // A network error usually raises both errorOccurred and disconnected; the first to arrive is
    // reported and the other ignored.
    if (m_finished) return;
    m_finished = true;
    if (m_socket) m_socket->disconnect(this);
    emit disconnected();
}

void Transport::onReadyRead() {
    if (!m_socket || m_finished) return;
    const QByteArray bytes = m_socket->readAll();
    if (m_handshake.done()) {
        m_reader.append(bytes);
        processChunks();
        return;
    }
    writeRaw(m_handshake.feed(bytes));
    if (m_handshake.failed()) {
        fail(m_handshake.error());
        return;
    }
    if (!m_handshake.done()) return;
    // The peer may send chunks right behind its last handshake bytes, so the surplus is queued as
    // the start of the chunk stream.
    m_reader.append(m_handshake.takeLeftover());
    QPointer<Transport> self(this);
    emit ready();
    if (self) processChunks();
}

void Transport::processChunks() {
    QPointer<Transport> self(this);
    // Checked again after each message, because a listener may have deleted the transport or
    // closed it. self must be tested first, as m_finished is gone with the object.
    while (self && !m_finished) {
        Message message;
        const ChunkReader::Result result = m_reader.next(message);
        if (result == ChunkReader::Result::NeedMore) break;
        if (result == ChunkReader::Result::Error) {
            fail(m_reader.error());
            return;
        }
        if (!handleControl(message)) emit messageReceived(message);
    }
    if (self && !m_finished) acknowledgeIfDue();
}

void Transport::acknowledgeIfDue() {
    if (m_ackWindow == 0) return;
    const quint64 received = m_reader.bytesReceived();
    // With a window of 2500000 and no earlier acknowledgement, 2499999 bytes send nothing and
    // 2500000 send one. The count is kept in 64 bits and cut to 32 only on the wire, so 4294967301
    // is sent as 5.
    if (received - m_lastAck < m_ackWindow) return;
    m_lastAck = received;
    send(controlMessage(MessageType::Acknowledgement, u32Payload(quint32(received))));
}

// Returns true for the messages this layer consumes.
bool Transport::handleControl(const Message& message) {
    // Control messages count only on stream 0; on another stream they go to messageReceived. The
    // comparison relies on SetPeerBandwidth having the highest type number handled below.
    if (message.streamId != 0 && message.typeId <= MessageType::SetPeerBandwidth) return false;
    ByteCursor in(message.payload);
    quint32 value = 0;
    switch (message.typeId) {
        case MessageType::SetChunkSize:
            // The top bit is ignored, so 0x80001000 means 4096. A size of zero could never carry a
            // payload, so it ends the connection.
            if (!in.readU32(value) || (value & 0x7FFFFFFF) == 0) {
                fail(u"invalid Set Chunk Size"_qs);
            } else {
                m_reader.setChunkSize(value & 0x7FFFFFFF);
            }
            return true;
        case MessageType::Abort:
            if (in.readU32(value)) m_reader.abort(value);
            return true;
        case MessageType::Acknowledgement:
            if (in.readU32(value)) emit acknowledged(value);
            return true;
        case MessageType::WindowAckSize:
            if (in.readU32(value)) m_ackWindow = value;
            return true;
        case MessageType::SetPeerBandwidth:
            // Answered only when the window differs from the one last announced, so a repeated
            // request causes no extra traffic.
            if (in.readU32(value) && value != m_announcedWindow) {
                m_announcedWindow = value;
                send(controlMessage(MessageType::WindowAckSize, u32Payload(value)));
            }
            return true;
        case MessageType::UserControl:
            handleUserControl(message);
            return true;
        default:
            return false;
    }
}

void Transport::handleUserControl(const Message& message) {
    ByteCursor in(message.payload);
    quint16 event = 0;
    quint32 value = 0;
    if (!in.readU16(event)) return;
    in.readU32(value);
    if (event == UserControlEvent::PingRequest) {
        sendUserControl(UserControlEvent::PingResponse, value);
        return;
    }
    emit userControl(event, value);
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_Transport.cpp"
