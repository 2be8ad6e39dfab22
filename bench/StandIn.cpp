/*
 * Runs the service as a child process, learns its web port from a file it writes and its
 * publishing times from its standard output.
 */
#include "StandIn.h"

#include <QFile>

#include "BenchSupport.h"

namespace bench {

StandIn::~StandIn() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    server_.waitForFinished(5000);
}

bool StandIn::start(const QString& program) {
    const QString portFile = dir_.filePath(QStringLiteral("ports"));
    // Port 0 lets the system pick free ports, so the real numbers have to be read back from the
    // port file.
    server_.start(program, {"--demo", "--web-port", "0", "--room-port", "0", "--call-port", "0",
                            "--tls-port", "0", "--port-file", portFile});
    if (!server_.waitForStarted(5000)) return false;
    spinUntil([&] { return QFile::exists(portFile); }, 10000);
    QFile ports(portFile);
    if (!ports.open(QIODevice::ReadOnly)) return false;
    // The first line holds the web port; text that is not a number gives 0 and counts as failure.
    webPort_ = quint16(ports.readLine().trimmed().toUInt());
    return webPort_ != 0;
}

qint64 StandIn::publishingAt(const QByteArray& who) {
    // Takes in the complete lines that have arrived so far; a later line for the same name
    // replaces its time.
    while (server_.canReadLine()) {
        // "pelivo-devserver: <who> publishing at <ms> ms"
        const QList<QByteArray> words = server_.readLine().trimmed().split(' ');
        if (words.size() == 6 && words[2] == "publishing")
            publishing_.insert(words[1], words[4].toLongLong());
    }
    return publishing_.value(who, -1);
}

}  // namespace bench
