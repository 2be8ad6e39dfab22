/*
 * Reads one HTTP request from a socket, hands it out through requestReceived and writes one
 * response before closing. Bytes gather in buffer_ until the head is complete; parseHead then sets
 * bodyLength_, and the request goes out once that many body bytes are there. A bad request is
 * answered here and never emitted.
 */
#include "HttpConnection.h"

#include <QTcpSocket>
#include <QUrl>

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 413:
            return "Content Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        default:
            return "Status";
    }
}

}  // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent), socket_(socket) {
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // A TLS socket may hold the request already when it is handed over after its handshake.
    if (socket_->bytesAvailable() > 0) {
        // Queued, so that the creator can connect to requestReceived before it is emitted.
        QMetaObject::invokeMethod(this, &HttpConnection::onReadyRead, Qt::QueuedConnection);
    }
}

void HttpConnection::onReadyRead() {
    if (dispatched_) {
        socket_->readAll();  // one request per connection; anything after it is ignored
        return;
    }
    buffer_ += socket_->readAll();
    // A negative length means the head has not been parsed yet.
    if (bodyLength_ < 0) {
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        // Checks a complete head as well as one still growing, so a head without an end cannot
        // fill the buffer.
        if (headEnd > kMaxHeaderBytes || (headEnd < 0 && buffer_.size() > kMaxHeaderBytes)) {
            respond(431, "text/plain", "header too large\n");
            return;
        }
        if (headEnd < 0 || !parseHead(headEnd)) return;
        // Drops the head and its four-byte terminator, leaving only the body.
        buffer_.remove(0, headEnd + 4);
    }
    if (buffer_.size() < bodyLength_) return;
    request_.body = buffer_.left(bodyLength_);
    buffer_.clear();
    dispatched_ = true;
    emit requestReceived(this, request_);
}

// Fills request_ and bodyLength_ from the head. On false after an error the response has been
// sent, and respond has set dispatched_, so later bytes are discarded.
bool HttpConnection::parseHead(qsizetype headEnd) {
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    if (start.size() != 3 || !start[2].startsWith("HTTP/1.") || !start[1].startsWith('/')) {
        respond(400, "text/plain", "bad request line\n");
        return false;
    }
    request_.method = start[0];
    const QByteArray target = start[1];
    const qsizetype question = target.indexOf('?');
    // The query is split off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?c=1" gives the path "/a?b" and the query "c=1", which is left encoded.
    request_.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
    request_.query = question < 0 ? QByteArray() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        // Names are stored in lower case, which the lookups below rely on.
        request_.headers.insert(line.left(colon).trimmed().toLower(),
                                line.mid(colon + 1).trimmed());
    }
    if (request_.headers.contains("transfer-encoding")) {
        respond(501, "text/plain", "chunked bodies are not supported\n");
        return false;
    }
    bool ok = true;
    // Without the header the body is empty and the request goes out at once.
    const QByteArray length = request_.headers.value("content-length", "0");
    bodyLength_ = length.toLongLong(&ok);
    if (!ok || bodyLength_ < 0) {
        respond(400, "text/plain", "bad content length\n");
        return false;
    }
    if (bodyLength_ > kMaxBodyBytes) {
        respond(413, "text/plain", "body too large\n");
        return false;
    }
    return true;
}

// Only the first response counts; later calls do nothing.
void HttpConnection::respond(int status, const QByteArray& contentType, const QByteArray& body) {
    if (answered_) return;
    answered_ = true;
    dispatched_ = true;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                      "\r\nContent-Type: " + contentType +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n";
    socket_->write(head);
    socket_->write(body);
    // Closes only after the pending bytes are written.
    socket_->disconnectFromHost();
}

// Drops the connection without a response; a later respond is ignored.
void HttpConnection::abort() {
    answered_ = true;
    socket_->abort();
    deleteLater();
}
