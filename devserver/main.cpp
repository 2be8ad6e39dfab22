/*
 * Parses the command line, loads the HTTPS identity, and then brings up four listeners in one
 * process: the room server, the call server, plain HTTP and HTTPS. The order matters, because the
 * web configuration is built from the ports the first two ended up on, and the port file needs all
 * four. Both HTTP servers share one handler, which offers a request to the room and call services
 * before the web service. A bad port option returns 2, and a certificate, listen or port-file
 * failure returns 1.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTextStream>

#include "CallService.h"
#include "HttpConnection.h"
#include "HttpServer.h"
#include "RoomService.h"
#include "RoomTokenTable.h"
#include "WebService.h"
#include "platform/runtime/Settings.h"

namespace {

// A port option's value; false for one that is not a port.
bool portOf(const QCommandLineParser& parser, const QCommandLineOption& option, quint16& port) {
    // Empty, negative or non-numeric text fails the conversion, and port is then left as the
    // caller set it. 0 is accepted, since it asks for a free port.
    bool ok = false;
    const uint value = parser.value(option).toUInt(&ok);
    // 65535 is the largest 16-bit port. Without the range test, 65536 would be narrowed to 0 by
    // the cast below and silently mean "pick a free one".
    if (!ok || value > 65535) {
        QTextStream(stderr) << "invalid --" << option.names().first() << '\n';
        return false;
    }
    port = static_cast<quint16>(value);
    return true;
}

// The HTTPS server's identity: its certificate (with the chain after it) and its key.
bool tlsConfiguration(const QString& certFile, const QString& keyFile, QSslConfiguration& out) {
    QFile keyIn(keyFile);
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certFile, QSsl::Pem);
    // fromPath reports a missing or unreadable file only through an empty list, so this test
    // covers both a wrong path and a file without certificates.
    if (chain.isEmpty() || !keyIn.open(QIODevice::ReadOnly)) return false;
    // Just RSA keys in PEM form load here, and no passphrase is supplied; an EC key or an
    // encrypted one comes out null and is refused below.
    const QSslKey key(&keyIn, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) return false;
    // out is written only once both files have loaded, so a caller that gets false still has its
    // old configuration.
    out = QSslConfiguration::defaultConfiguration();
    out.setLocalCertificateChain(chain);
    out.setPrivateKey(key);
    out.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients show no certificate
    return true;
}

}  // namespace

// Composes the stand-in services on loopback. Each service answers what it knows; the web
// server answers the rest with 404.
int main(int argc, char** argv) {
    // The synthetic partner paints its test picture, which needs a GUI application; the stand-in
    // never shows a window, so it paints offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin while this constructor runs, so the variable above has to be
    // set before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelivo-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the Pelivo service."));
    parser.addHelpOption();
    const QCommandLineOption webPort(QStringLiteral("web-port"),
                                     QStringLiteral("HTTP port on 127.0.0.1 (0: pick a free one)."),
                                     QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption portFile(
        QStringLiteral("port-file"),
        QStringLiteral("Write the HTTP, room, call and HTTPS ports, one per line, to this file."),
        QStringLiteral("path"));
    const QCommandLineOption roomPort(
        QStringLiteral("room-port"),
        QStringLiteral("Room server (RTMP) port on 127.0.0.1 (0: pick a free one)."),
        QStringLiteral("port"), QStringLiteral("1935"));
    const QCommandLineOption roomAddress(
        QStringLiteral("room-address"),
        QStringLiteral("host:port of the room server handed out by the connect info "
                       "(default: 127.0.0.1 and the room port listened on)."),
        QStringLiteral("address"));
    const QCommandLineOption callPort(
        QStringLiteral("call-port"),
        QStringLiteral("One-to-one call server (RTMP) port on 127.0.0.1 (0: pick a free one)."),
        QStringLiteral("port"), QStringLiteral("1936"));
    const QCommandLineOption tlsPort(
        QStringLiteral("tls-port"),
        QStringLiteral("HTTPS port on 127.0.0.1 for the one-to-one connect info (0: pick one)."),
        QStringLiteral("port"), QStringLiteral("8443"));
    // PELIVO_DEVSERVER_TLS_DIR has to expand to a string literal, because it is joined to the file
    // name at compile time.
    const QCommandLineOption tlsCert(QStringLiteral("tls-cert"),
                                     QStringLiteral("PEM certificate chain of the HTTPS server."),
                                     QStringLiteral("path"),
                                     QStringLiteral(PELIVO_DEVSERVER_TLS_DIR "/server.pem"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
                                    QStringLiteral("PEM private key of the HTTPS server."),
                                    QStringLiteral("path"),
                                    QStringLiteral(PELIVO_DEVSERVER_TLS_DIR "/server.key"));
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("List where it listens and put synthetic users on the call server."));
    parser.addOptions({webPort, portFile, roomPort, roomAddress, callPort, tlsPort, tlsCert,
                       tlsKey, demo});
    // Handles --help and unknown options by ending the process, so neither gets as far as opening
    // a port.
    parser.process(app);

    quint16 port = 0;
    quint16 roomPortWanted = 0;
    quint16 callPortWanted = 0;
    quint16 tlsPortWanted = 0;
    // Evaluation stops at the first bad option, so only that one is reported even if several are
    // wrong.
    if (!portOf(parser, webPort, port) || !portOf(parser, roomPort, roomPortWanted) ||
        !portOf(parser, callPort, callPortWanted) || !portOf(parser, tlsPort, tlsPortWanted)) {
        return 2;
    }
    QSslConfiguration tls;
    if (!tlsConfiguration(parser.value(tlsCert), parser.value(tlsKey), tls)) {
        QTextStream(stderr) << "cannot read the HTTPS certificate or key\n";
        return 1;
    }

    // Declared ahead of the services that use it, so it is destroyed after them; config later
    // carries its address to the web service.
    RoomTokenTable tokens;
    RoomService room(tokens);
    if (!room.listen(roomPortWanted)) {
        QTextStream(stderr) << room.errorString() << '\n';
        return 1;
    }
    // The pass key the app is built with (or given), checked on every call-server connect.
    CallService calls(runtime::Settings::text(QStringLiteral("PELIVO_PASSKEY")));
    if (!calls.listen(callPortWanted)) {
        QTextStream(stderr) << calls.errorString() << '\n';
        return 1;
    }
    WebService::Config config;
    // The default uses the port really listened on, not the one requested: with --room-port 0 and
    // 50123 assigned, it ends in :50123. An address given on the command line is handed out as
    // typed.
    config.roomAddress = parser.isSet(roomAddress)
                             ? parser.value(roomAddress)
                             : QStringLiteral("127.0.0.1:%1").arg(room.port());
    config.callServerUrl =
        QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(calls.port()).arg(CallService::kAppName);
    config.tokens = &tokens;
    WebService web(config);
    const auto handler = [&web, &room, &calls](HttpConnection* connection,
                                               const HttpRequest& request) {
        // Resets both services without returning; the response itself is left to the handlers
        // below.
        if (request.path == QLatin1String("/_control/reset")) {
            room.reset();
            calls.reset();
        }
        // The || stops at the first service that returns true, so a request taken by the room
        // service is offered neither to the call service nor to the web service.
        if (room.handleControl(connection, request) || calls.handleControl(connection, request)) {
            return;
        }
        if (!web.handle(connection, request)) {
            connection->respond(404, "text/plain", "not found\n");
        }
    };
    HttpServer server(handler);
    // The result is the port in use, which differs from the argument when that is 0; a result of 0
    // therefore can stand for failure.
    const quint16 listening = server.listen(port);
    if (listening == 0) {
        QTextStream(stderr) << "cannot listen: " << server.errorString() << '\n';
        return 1;
    }
    // The same service over HTTPS, where the app fetches the one-to-one connect info.
    HttpServer secureServer(handler, tls);
    const quint16 secureListening = secureServer.listen(tlsPortWanted);
    if (secureListening == 0) {
        QTextStream(stderr) << "cannot listen (HTTPS): " << secureServer.errorString() << '\n';
        return 1;
    }
    if (parser.isSet(portFile)) {
        // Written whole under a temporary name first, so a reader never sees half a number.
        const QString path = parser.value(portFile);
        QFile file(path + QStringLiteral(".tmp"));
        // Written bytes may still sit in the buffer, so the flush is tested as well as the write,
        // before the old file is touched. With the default ports the file reads 8080, 1935, 1936,
        // 8443, one per line; readers depend on that order.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray::number(listening) + '\n' + QByteArray::number(room.port()) +
                       '\n' + QByteArray::number(calls.port()) + '\n' +
                       QByteArray::number(secureListening) + '\n') < 0 ||
            !file.flush()) {
            QTextStream(stderr) << "cannot write the port file\n";
            return 1;
        }
        file.close();
        // QFile::rename does not overwrite an existing file, so the one left by an earlier run has
        // to go first.
        QFile::remove(path);
        file.rename(path);
    }
    room.setDemo(parser.isSet(demo));
    if (parser.isSet(demo)) {
        calls.addDemoUsers();
        // Printed after all the listeners are up, so the ports shown are the real ones. The room
        // line shows config.roomAddress, which need not be loopback when --room-address is given.
        QTextStream(stdout) << "pelivo-devserver: web on http://127.0.0.1:" << listening
                            << " (room endpoints under /sp/, connect info at "
                            << WebService::kConnectInfoPath << ", control under /_control/)\n"
                            << "pelivo-devserver: room server on rtmp://" << config.roomAddress
                            << '/' << RoomService::kAppName << "/<room_hash>\n"
                            << "pelivo-devserver: call server on rtmp://127.0.0.1:" << calls.port()
                            << '/' << CallService::kAppName << ", connect info at https://127.0.0.1:"
                            << secureListening << WebService::kConnectInfoPath << '\n';
    }
    // The services, the handler and both servers are locals of main, so they stay alive for as
    // long as this loop runs.
    return app.exec();
}
