#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "platform/runtime/Invocation.h"

namespace runtime {

// Keeps the app to one instance per user: the first process listens on a local socket, a
// later one hands its invocation over and exits.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QString name, QObject* parent = nullptr);

    // True when a running instance took the invocation.
    bool handOver(const Invocation& invocation, int timeoutMs = 2000) const;
    // Becomes the running instance; false when the socket cannot be opened.
    bool listen();

signals:
    void received(const runtime::Invocation& invocation);

private:
    void acceptPending();
    void readFrom(class QLocalSocket* socket);

    QString name_;
    QLocalServer server_;
};

}  // namespace runtime
