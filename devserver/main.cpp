#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "HttpConnection.h"
#include "HttpServer.h"
#include "WebService.h"

// Composes the stand-in services on loopback. Each service answers what it knows; the web
// server answers the rest with 404.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelivo-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the Pelivo service."));
    parser.addHelpOption();
    const QCommandLineOption webPort(QStringLiteral("web-port"),
                                     QStringLiteral("HTTP port on 127.0.0.1 (0: pick a free one)."),
                                     QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption portFile(QStringLiteral("port-file"),
                                      QStringLiteral("Write the HTTP port chosen to this file."),
                                      QStringLiteral("path"));
    const QCommandLineOption roomAddress(
        QStringLiteral("room-address"),
        QStringLiteral("host:port of the room server handed out by the connect info."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1:1935"));
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Serve the default replies and list them."));
    parser.addOptions({webPort, portFile, roomAddress, demo});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(webPort).toUInt(&ok);
    if (!ok || port > 65535) {
        QTextStream(stderr) << "invalid --web-port\n";
        return 2;
    }

    WebService::Config config;
    config.roomAddress = parser.value(roomAddress);
    config.callServerUrl = QStringLiteral("rtmp://%1/call").arg(config.roomAddress);
    WebService web(config);
    HttpServer server([&web](HttpConnection* connection, const HttpRequest& request) {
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
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(listening)) < 0 ||
            !file.flush()) {
            QTextStream(stderr) << "cannot write the port file\n";
            return 1;
        }
        file.close();
        QFile::remove(path);
        file.rename(path);
    }
    if (parser.isSet(demo)) {
        QTextStream(stdout) << "pelivo-devserver: web on http://127.0.0.1:" << listening
                            << " (room endpoints under /sp/, connect info at "
                            << WebService::kConnectInfoPath << ", control under /_control/)\n";
    }
    return app.exec();
}
