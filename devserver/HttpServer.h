#pragma once

#include <QObject>
#include <QTcpServer>

#include <functional>

#include "HttpRequest.h"

class HttpConnection;

// A minimal HTTP/1.1 server on loopback that hands each request to one handler; the handler
// answers through the connection, now or later.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(HttpConnection*, const HttpRequest&)>;

    explicit HttpServer(Handler handler, QObject* parent = nullptr);

    // Port 0 picks a free one. Returns the port listened on, or 0 on failure.
    quint16 listen(quint16 port);
    QString errorString() const { return server_.errorString(); }

private:
    void onNewConnection();

    Handler handler_;
    QTcpServer server_;
};
