#include <QCommandLineParser>
#include <QGuiApplication>
#include <QFile>
#include <QTextStream>

#include "HttpConnection.h"
#include "HttpServer.h"
#include "RoomService.h"
#include "RoomTokenTable.h"
#include "WebService.h"

// Composes the stand-in services on loopback. Each service answers what it knows; the web
// server answers the rest with 404.
int main(int argc, char** argv) {
    // The synthetic partner paints its test picture, which needs a GUI application; the stand-in
    // never shows a window, so it paints offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
        QStringLiteral("Write the HTTP port, then the room port, one per line, to this file."),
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
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Serve the default replies and list them."));
    parser.addOptions({webPort, portFile, roomPort, roomAddress, demo});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(webPort).toUInt(&ok);
    if (!ok || port > 65535) {
        QTextStream(stderr) << "invalid --web-port\n";
        return 2;
    }
    const uint roomPortWanted = parser.value(roomPort).toUInt(&ok);
    if (!ok || roomPortWanted > 65535) {
        QTextStream(stderr) << "invalid --room-port\n";
        return 2;
    }

    RoomTokenTable tokens;
    RoomService room(tokens);
    if (!room.listen(static_cast<quint16>(roomPortWanted))) {
        QTextStream(stderr) << room.errorString() << '\n';
        return 1;
    }
    WebService::Config config;
    config.roomAddress = parser.isSet(roomAddress)
                             ? parser.value(roomAddress)
                             : QStringLiteral("127.0.0.1:%1").arg(room.port());
    config.callServerUrl = QStringLiteral("rtmp://%1/call").arg(config.roomAddress);
    config.tokens = &tokens;
    WebService web(config);
    HttpServer server([&web, &room](HttpConnection* connection, const HttpRequest& request) {
        if (request.path == QLatin1String("/_control/reset")) room.reset();
        if (room.handleControl(connection, request)) return;
        if (!web.handle(connection, request)) {
            connection->respond(404, "text/plain", "not found\n");
        }
    });
    const quint16 listening = server.listen(static_cast<quint16>(port));
    if (listening == 0) {
        QTextStream(stderr) << "cannot listen: " << server.errorString() << '\n';
        return 1;
    }
    if (parser.isSet(portFile)) {
        // Written whole under a temporary name first, so a reader never sees half a number.
        const QString path = parser.value(portFile);
        QFile file(path + QStringLiteral(".tmp"));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(QByteArray::number(listening) + '\n' + QByteArray::number(room.port()) +
                       '\n') < 0 ||
            !file.flush()) {
            QTextStream(stderr) << "cannot write the port file\n";
            return 1;
        }
        file.close();
        QFile::remove(path);
        file.rename(path);
    }
    room.setDemo(parser.isSet(demo));
    if (parser.isSet(demo)) {
        QTextStream(stdout) << "pelivo-devserver: web on http://127.0.0.1:" << listening
                            << " (room endpoints under /sp/, connect info at "
                            << WebService::kConnectInfoPath << ", control under /_control/)\n"
                            << "pelivo-devserver: room server on rtmp://" << config.roomAddress
                            << '/' << RoomService::kAppName << "/<room_hash>\n";
    }
    return app.exec();
}
