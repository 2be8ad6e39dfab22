#include "DevserverProcess.h"

#ifdef PELIVO_DEVSERVER

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

namespace {
constexpr int kStartTimeoutMs = 10000;
constexpr int kControlTimeoutMs = 5000;
}  // namespace

DevserverProcess::~DevserverProcess() {
    stop();
}

bool DevserverProcess::start(const QStringList& extraArguments) {
    if (process_.state() != QProcess::NotRunning || !dir_.isValid()) return false;
    const QString portFile = dir_.filePath(QStringLiteral("web-port"));
    QFile::remove(portFile);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--web-port"), QStringLiteral("0"),
                          QStringLiteral("--port-file"), portFile};
    // A free room port unless the test chose one, so that suites may run side by side.
    if (!extraArguments.contains(QStringLiteral("--room-port"))) {
        arguments << QStringLiteral("--room-port") << QStringLiteral("0");
    }
    process_.start(QStringLiteral(PELIVO_DEVSERVER), arguments + extraArguments);
    if (!process_.waitForStarted(kStartTimeoutMs)) return false;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            // The web port on the first line, the room port on the second.
            const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
            bool webOk = false;
            bool roomOk = false;
            const uint port = lines.value(0).trimmed().toUInt(&webOk);
            const uint roomPort = lines.value(1).trimmed().toUInt(&roomOk);
            if (webOk && roomOk && port > 0 && port <= 65535 && roomPort > 0 && roomPort <= 65535) {
                port_ = static_cast<quint16>(port);
                roomPort_ = static_cast<quint16>(roomPort);
                return true;
            }
        }
        QThread::msleep(20);
    }
    stop();
    return false;
}

void DevserverProcess::stop() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    port_ = 0;
    roomPort_ = 0;
}

QString DevserverProcess::siteRoot() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

bool DevserverProcess::script(const QString& path, const QString& mode, const QVariantMap& fields) {
    QJsonObject command{{"path", path}, {"mode", mode}};
    if (!fields.isEmpty()) command.insert("fields", QJsonObject::fromVariantMap(fields));
    return script(command);
}

bool DevserverProcess::script(const QJsonObject& command) {
    return !control("POST", "/_control/script", QJsonDocument(command).toJson()).isNull();
}

QJsonArray DevserverProcess::requests() {
    return QJsonDocument::fromJson(control("GET", "/_control/requests", {})).array();
}

bool DevserverProcess::reset() {
    return !control("POST", "/_control/reset", {}).isNull();
}

QByteArray DevserverProcess::fetch(const QByteArray& pathAndQuery) {
    return control("GET", pathAndQuery, {});
}

bool DevserverProcess::roomControl(const QByteArray& what, const QJsonObject& command) {
    return !control("POST", "/_control/room/" + what, QJsonDocument(command).toJson()).isNull();
}

QJsonArray DevserverProcess::roomCalls() {
    return QJsonDocument::fromJson(control("GET", "/_control/room/calls", {})).array();
}

QJsonArray DevserverProcess::roomConnections() {
    return QJsonDocument::fromJson(control("GET", "/_control/room/connections", {})).array();
}

QByteArray DevserverProcess::control(const QByteArray& method, const QByteArray& path,
                                     const QByteArray& body) {
    if (port_ == 0) return {};
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
    if (!socket.waitForConnected(kControlTimeoutMs)) return {};
    socket.write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    if (!socket.waitForBytesWritten(kControlTimeoutMs)) return {};
    QByteArray response;
    // The server closes after its one answer, so the whole response is what arrives until then.
    while (socket.state() == QAbstractSocket::ConnectedState &&
           socket.waitForReadyRead(kControlTimeoutMs)) {
        response += socket.readAll();
    }
    response += socket.readAll();
    const qsizetype headEnd = response.indexOf("\r\n\r\n");
    if (headEnd < 0 || !response.startsWith("HTTP/1.1 200 ")) return {};
    QByteArray content = response.mid(headEnd + 4);
    if (content.isNull()) content = QByteArray("");
    return content;
}

#endif
