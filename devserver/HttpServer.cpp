/*
 * Accepts connections on loopback, plain or TLS, wraps each socket in its own HttpConnection and
 * passes that connection's request on to the one handler given at construction.
 */
#include "HttpServer.h"

#include <QSslServer>
#include <QTcpSocket>

#include "HttpConnection.h"

HttpServer::HttpServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), server_(std::make_unique<QTcpServer>()) {
    // A connection is pending once it can carry a request: at once for plain TCP, after the
    // handshake for TLS.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
            &HttpServer::onNewConnection);
}

HttpServer::HttpServer(Handler handler, const QSslConfiguration& tls, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
    // The configuration is set while the pointer still has the QSslServer type, because server_
    // knows just the QTcpServer base.
    auto secure = std::make_unique<QSslServer>();
    secure->setSslConfiguration(tls);
    server_ = std::move(secure);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this,
            &HttpServer::onNewConnection);
}

quint16 HttpServer::listen(quint16 port) {
    if (!server_->listen(QHostAddress::LocalHost, port)) return 0;
    return server_->serverPort();
}

void HttpServer::onNewConnection() {
    // One signal can stand for several queued sockets, so the queue is drained until it yields
    // null.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        auto* connection = new HttpConnection(socket, this);
        connect(connection, &HttpConnection::requestReceived, this,
                [this](HttpConnection* c, const HttpRequest& r) { handler_(c, r); });
    }
}
