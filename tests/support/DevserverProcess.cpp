#include "DevserverProcess.h"

#ifdef PELIVO_DEVSERVER

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {
// start() can spend this twice: once until the process runs and once until its ports are known.
constexpr int kStartTimeoutMs = 10000;
// Limits each socket step by itself, so a whole exchange can take longer than this.
constexpr int kControlTimeoutMs = 5000;
}  // namespace

DevserverProcess::~DevserverProcess() {
    stop();
}

bool DevserverProcess::start(const QStringList& extraArguments) {
    if (process_.state() != QProcess::NotRunning || !dir_.isValid()) return false;
    const QString portFile = dir_.filePath(QStringLiteral("web-port"));
    // A file left by an earlier start() of this object would otherwise be read as the new server's
    // ports.
    QFile::remove(portFile);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    // A test binary that is killed, or times out, takes its stand-in with it.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QStringList arguments{QStringLiteral("--web-port"), QStringLiteral("0"),
                          QStringLiteral("--port-file"), portFile};
    // A free room port unless the test chose one, so that suites may run side by side.
    for (const char* option : {"--room-port", "--call-port", "--tls-port"}) {
        // Only an argument equal to the option counts, so a test passes option and value as two
        // entries, such as "--room-port", "5000". Written as "--room-port=5000" it would not be
        // found, and a second --room-port with 0 would be added.
        if (!extraArguments.contains(QLatin1String(option))) {
            arguments << QLatin1String(option) << QStringLiteral("0");
        }
    }
    process_.start(QStringLiteral(PELIVO_DEVSERVER), arguments + extraArguments);
    if (!process_.waitForStarted(kStartTimeoutMs)) return false;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            // The web, room, call and HTTPS ports, one per line.
            const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
            quint16 ports[4] = {};
            // The server may not have written everything yet. With fewer than four lines nothing
            // is taken over, and the loop looks again after 20 ms.
            bool all = lines.size() >= 4;
            for (int i = 0; all && i < 4; ++i) {
                bool ok = false;
                const uint value = lines.value(i).trimmed().toUInt(&ok);
                // The range is checked on the wide value: 70000 parses as a uint but would turn
                // into 4464 as a quint16.
                all = ok && value > 0 && value <= 65535;
                ports[i] = static_cast<quint16>(value);
            }
            if (all) {
                port_ = ports[0];
                roomPort_ = ports[1];
                callPort_ = ports[2];
                tlsPort_ = ports[3];
                return true;
            }
        }
        QThread::msleep(20);
    }
    // The process may be running without having named its ports; ending it here lets start() be
    // called again.
    stop();
    return false;
}

void DevserverProcess::stop() {
    if (process_.state() != QProcess::NotRunning) {
        // Asks politely first and kills after three seconds. The second wait collects the killed
        // process, so that state() is NotRunning before the next start().
        process_.terminate();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    // With port_ at 0 control() gives up at once, instead of reaching a port that some other
    // process may have been given since.
    port_ = 0;
    roomPort_ = 0;
    callPort_ = 0;
    tlsPort_ = 0;
}

QString DevserverProcess::siteRoot() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QString DevserverProcess::connectInfoHost() const {
    return QStringLiteral("127.0.0.1:%1").arg(tlsPort_);
}

QString DevserverProcess::trustedCaFile() {
    return QStringLiteral(PELIVO_DEVSERVER_TLS_DIR "/ca.pem");
}

bool DevserverProcess::script(const QString& path, const QString& mode, const QVariantMap& fields) {
    QJsonObject command{{"path", path}, {"mode", mode}};
    // Without fields the key is left out altogether, rather than sent as an empty object.
    if (!fields.isEmpty()) command.insert("fields", QJsonObject::fromVariantMap(fields));
    return script(command);
}

bool DevserverProcess::script(const QJsonObject& command) {
    // Success is a reply with status 200, whatever its body. The test is isNull() and not
    // isEmpty(), since an empty body is a success too.
    return !control("POST", "/_control/script", QJsonDocument(command).toJson()).isNull();
}

QJsonArray DevserverProcess::requests() {
    // A failed exchange parses to an empty document and so to an empty array; the caller cannot
    // tell it from a server that has received nothing.
    return QJsonDocument::fromJson(control("GET", "/_control/requests", {})).array();
}

bool DevserverProcess::reset() {
    return !control("POST", "/_control/reset", {}).isNull();
}

bool DevserverProcess::release() {
    return !control("POST", "/_control/release", {}).isNull();
}

// The text goes into the request line unchanged, so it must begin with a slash and already be
// percent-encoded.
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

QByteArray DevserverProcess::callControl(const QByteArray& what, const QJsonObject& command) {
    return control("POST", "/_control/call/" + what, QJsonDocument(command).toJson());
}

QJsonArray DevserverProcess::callCalls() {
    return QJsonDocument::fromJson(control("GET", "/_control/call/calls", {})).array();
}

QJsonArray DevserverProcess::callUsers() {
    return QJsonDocument::fromJson(control("GET", "/_control/call/users", {})).array();
}

QByteArray DevserverProcess::control(const QByteArray& method, const QByteArray& path,
                                     const QByteArray& body) {
    if (port_ == 0) return {};
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port_);
    if (!socket.waitForConnected(kControlTimeoutMs)) return {};
    // "Connection: close" matters for the read loop below, which ends when the server closes; on a
    // connection kept open it would sit out the time-out after the answer.
    socket.write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    if (!socket.waitForBytesWritten(kControlTimeoutMs)) return {};
    QByteArray response;
    // The server closes after its one answer, so the whole response is what arrives until then.
    while (socket.state() == QAbstractSocket::ConnectedState &&
           socket.waitForReadyRead(kControlTimeoutMs)) {
        response += socket.readAll();
    }
    // Picks up bytes that arrived together with the close, after which the loop no longer runs.
    response += socket.readAll();
    const qsizetype headEnd = response.indexOf("\r\n\r\n");
    // Needs the blank line that ends the headers and exactly status 200, so a 204 counts as
    // failure as well.
    if (headEnd < 0 || !response.startsWith("HTTP/1.1 200 ")) return {};
    QByteArray content = response.mid(headEnd + 4);
    // An empty body may come out of mid() as a null array, which callers would take for a failed
    // exchange.
    if (content.isNull()) content = QByteArray("");
    return content;
}

#endif
