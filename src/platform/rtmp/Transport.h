#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpSocket>

#include "platform/rtmp/ChunkReader.h"
#include "platform/rtmp/ChunkWriter.h"
#include "platform/rtmp/Handshake.h"
#include "platform/rtmp/Message.h"

namespace rtmp {

// An RTMP byte stream over a TCP socket, in either role: the handshake, then chunking, with
// the protocol control messages (chunk size, abort, acknowledgements, bandwidth, pings)
// handled here. Everything else is passed on as messageReceived.
class Transport : public QObject {
    Q_OBJECT
public:
    static constexpr quint32 kControlChunkStream = 2;
    static constexpr quint32 kDefaultWindow = 2500000;

    // Takes ownership of the socket.
    Transport(QTcpSocket* socket, Handshake::Role role, QObject* parent = nullptr);
    ~Transport() override;

    // Begins the handshake; a client calls it once the socket is connected.
    void start();
    bool isReady() const { return m_handshake.done() && m_socket; }
    void send(const Message& message);
    void sendUserControl(quint16 event, quint32 value);
    // Announces a new outgoing chunk size to the peer, then uses it.
    void setOutgoingChunkSize(quint32 size);
    // Announces the acknowledgement window the peer should use (server role).
    void sendWindowAndBandwidth(quint32 window);
    void close();

signals:
    void ready();
    void messageReceived(const rtmp::Message& message);
    void userControl(quint16 event, quint32 value);
    void acknowledged(quint32 sequence);
    // The peer broke the protocol; the socket is already aborted.
    void failed(const QString& reason);
    // The socket closed or failed at the network level.
    void disconnected();

private:
    void onReadyRead();
    void onSocketGone();
    void processChunks();
    bool handleControl(const Message& message);
    void handleUserControl(const Message& message);
    void acknowledgeIfDue();
    void fail(const QString& reason);
    void writeRaw(const QByteArray& bytes);

    QPointer<QTcpSocket> m_socket;
    Handshake m_handshake;
    ChunkReader m_reader;
    ChunkWriter m_writer;
    quint32 m_ackWindow = 0;
    quint64 m_lastAck = 0;
    quint32 m_announcedWindow = 0;
    bool m_finished = false;
};

}  // namespace rtmp
