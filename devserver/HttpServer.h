#pragma once

#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>
#include <memory>

#include <functional>

#include "HttpRequest.h"

class HttpConnection;

// A minimal HTTP/1.1 server on loopback that hands each request to one handler; the handler
// answers through the connection, now or later. Made with a TLS configuration, it speaks
// HTTPS only.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(HttpConnection*, const HttpRequest&)>;

    explicit HttpServer(Handler handler, QObject* parent = nullptr);
    HttpServer(Handler handler, const QSslConfiguration& tls, QObject* parent = nullptr);

    // Port 0 picks a free one. Returns the port listened on, or 0 on failure.
    quint16 listen(quint16 port);
    QString errorString() const { return server_->errorString(); }

private:
    void onNewConnection();

    Handler handler_;
    std::unique_ptr<QTcpServer> server_;
};
