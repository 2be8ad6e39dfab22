#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include "platform/rtmp/SharedObjectMessage.h"

namespace rtmp {

class CallClient;
class NetConnection;

// A remote shared object on a connection. connect() sends use; each shared-object message
// from the server raises one sync with its change list (records with `code` "clear",
// "change", "success" or "delete", and `name`); send-message events call the client.
class SharedObject : public QObject {
    Q_OBJECT
public:
    SharedObject(const QString& name, bool persistent = false, QObject* parent = nullptr);
    ~SharedObject() override;

    // False when the connection is missing, local or not connected.
    bool connect(NetConnection* connection);
    void close();
    void setClient(CallClient* client) { m_client = client; }
    const QString& name() const { return m_name; }
    const QVariantMap& data() const { return m_data; }
    bool isConnected() const;

    // Asks the server to change a property; the server confirms with success.
    void setValue(const QString& key, const QVariant& value);
    // Broadcasts a handler call to every subscriber of the object.
    void send(const QString& handler, const QVariantList& args);

    // Called by the connection.
    void handleMessage(const SharedObjectMessage& message);

signals:
    void sync(const QVariantList& changes);
    void asyncError(const QString& message);
    void netStatus(const QVariantMap& info);

private:
    void sendEvents(const QList<SharedObjectEvent>& events);
    void applyEvent(const SharedObjectEvent& event, QVariantList& changes);
    void dispatch(const SharedObjectEvent& event);

    QString m_name;
    bool m_persistent;
    QPointer<NetConnection> m_connection;
    CallClient* m_client = nullptr;
    quint32 m_version = 0;
    QVariantMap m_data;
};

}  // namespace rtmp
