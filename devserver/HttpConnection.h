#pragma once

#include <QByteArray>
#include <QObject>

#include "HttpRequest.h"

class QTcpSocket;

// One client connection: reads a single request, bounded in size, and sends one response
// whenever its service decides to (at once, later, or never). It deletes itself when the
// socket closes.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxHeaderBytes = 16 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 1024 * 1024;

    explicit HttpConnection(QTcpSocket* socket, QObject* parent = nullptr);

    void respond(int status, const QByteArray& contentType, const QByteArray& body);
    // Drops the connection without an answer.
    void abort();

signals:
    void requestReceived(HttpConnection* connection, const HttpRequest& request);

private:
    void onReadyRead();
    bool parseHead(qsizetype headEnd);

    QTcpSocket* socket_;
    QByteArray buffer_;
    HttpRequest request_;
    qsizetype bodyLength_ = -1;  // known once the head has been parsed
    bool answered_ = false;
    bool dispatched_ = false;
};
