/*
 * Passes an invocation between processes over a local socket. The sender packs the fields into a
 * byte array and streams that with its length in front, so the receiver can tell when the message
 * is whole. The receiver then unpacks the fields and emits received(). Both sides must keep the
 * same field order and stream format.
 */
#include "platform/runtime/InstanceChannel.h"

#include <QDataStream>
#include <QLocalSocket>

namespace runtime {

namespace {

// A local peer is still untrusted: a message larger than this is dropped.
constexpr qint64 kMaxMessageBytes = 1 << 20;

QByteArray encode(const Invocation& invocation) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << invocation.reason << invocation.arguments;
    return bytes;
}

}  // namespace

InstanceChannel::InstanceChannel(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::acceptPending);
}

bool InstanceChannel::handOver(const Invocation& invocation, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    QDataStream out(&socket);
    out << encode(invocation);
    socket.flush();
    // Pushes the bytes out without an event loop. The timeout applies to each wait, not to the
    // whole transfer.
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(timeoutMs)) {
    }
    socket.disconnectFromServer();
    return true;
}

// A socket file left by a crashed instance would block listening; nobody answers on it, so
// it is removed.
bool InstanceChannel::listen() {
    if (server_.listen(name_)) {
        return true;
    }
    QLocalServer::removeServer(name_);
    return server_.listen(name_);
}

void InstanceChannel::acceptPending() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and no further signal would
        // announce it.
        if (socket->bytesAvailable() > 0) {
            readFrom(socket);
        }
    }
}

void InstanceChannel::readFrom(QLocalSocket* socket) {
    // Checked before parsing, so a peer that keeps sending cannot make the buffer grow without
    // end; nothing is emitted for it.
    if (socket->bytesAvailable() > kMaxMessageBytes + 8) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    QByteArray message;
    in >> message;
    // An incomplete message is rolled back into the socket, and the next readyRead retries from
    // its start.
    if (!in.commitTransaction()) {
        return;
    }
    QDataStream fields(message);
    Invocation invocation;
    fields >> invocation.reason >> invocation.arguments;
    if (fields.status() == QDataStream::Ok) {
        emit received(invocation);
    }
}

}  // namespace runtime
