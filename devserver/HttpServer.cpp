#include "HttpServer.h"

#include <QTcpSocket>

#include "HttpConnection.h"

HttpServer::HttpServer(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
    connect(&server_, &QTcpServer::newConnection, this, &HttpServer::onNewConnection);
}

quint16 HttpServer::listen(quint16 port) {
    if (!server_.listen(QHostAddress::LocalHost, port)) return 0;
    return server_.serverPort();
}

void HttpServer::onNewConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto* connection = new HttpConnection(socket, this);
        connect(connection, &HttpConnection::requestReceived, this,
                [this](HttpConnection* c, const HttpRequest& r) { handler_(c, r); });
    }
}
