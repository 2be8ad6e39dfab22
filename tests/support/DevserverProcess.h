#pragma once

#ifdef PELIVO_DEVSERVER

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// Runs pelivo-devserver on a free loopback port for one test and drives its control
// endpoints. Control calls block on their own socket and never spin the event loop, so
// they cannot deliver a pending reply of the code under test behind the test's back.
class DevserverProcess {
public:
    DevserverProcess() = default;
    ~DevserverProcess();
    DevserverProcess(const DevserverProcess&) = delete;
    DevserverProcess& operator=(const DevserverProcess&) = delete;

    bool start(const QStringList& extraArguments = {});
    void stop();

    quint16 webPort() const { return port_; }
    // The room server's RTMP port on 127.0.0.1.
    quint16 roomPort() const { return roomPort_; }
    // The one-to-one call server's RTMP port and the HTTPS port of the connect info.
    quint16 callPort() const { return callPort_; }
    quint16 tlsPort() const { return tlsPort_; }
    // The site root a launch would carry: "http://127.0.0.1:PORT".
    QString siteRoot() const;
    // What the app's settings name for the one-to-one connect info: its host and port, and
    // the stand-in's own certificate authority.
    QString connectInfoHost() const;
    static QString trustedCaFile();

    // Scripts the replies of one path; see the control endpoint for the modes.
    bool script(const QString& path, const QString& mode, const QVariantMap& fields = {});
    bool script(const QJsonObject& command);
    // Every request the service has received since the start or the last reset.
    QJsonArray requests();
    bool reset();
    // Answers the requests that the "held" mode keeps waiting.
    bool release();
    // A plain GET of a path with its query, as the app's web half would ask; the body.
    QByteArray fetch(const QByteArray& pathAndQuery);

    // The room server's control: scripts, pushes, broadcasts and closes (see the devserver's
    // README), the calls it has received and the connections it holds.
    bool roomControl(const QByteArray& what, const QJsonObject& command);
    QJsonArray roomCalls();
    QJsonArray roomConnections();

    // The call server's control (see the devserver's README); the reply body, null on failure.
    QByteArray callControl(const QByteArray& what, const QJsonObject& command);
    QJsonArray callCalls();
    QJsonArray callUsers();

private:
    // A blocking HTTP/1.1 exchange with the control endpoint; returns the body, or a null
    // array when the exchange failed or the status was not 200.
    QByteArray control(const QByteArray& method, const QByteArray& path, const QByteArray& body);

    QProcess process_;
    QTemporaryDir dir_;
    quint16 port_ = 0;
    quint16 roomPort_ = 0;
    quint16 callPort_ = 0;
    quint16 tlsPort_ = 0;
};

#endif
