/*
 * Finds a free display number, starts Xvfb on it and stops it again on destruction.
 */
#include "PrivateXServer.h"

#include <QFile>

#include "BenchSupport.h"

namespace bench {

namespace {

QString socketOf(int number) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(number); }

}  // namespace

PrivateXServer::~PrivateXServer() {
    if (xvfb_.state() == QProcess::NotRunning) return;
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
}

bool PrivateXServer::start() {
    for (int number = 90; number < 140; ++number) {
        // Either the socket or the lock file marks a number as taken, so a running server is left
        // alone.
        if (QFile::exists(socketOf(number)) ||
            QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), "-screen", "0",
                                             "1280x1024x24", "-nolisten", "tcp", "-noreset"});
        if (!xvfb_.waitForStarted(5000)) return false;
        number_ = number;
        // Clients can connect only once the socket exists; the state test catches an Xvfb that
        // exited meanwhile.
        return spinUntil([&] { return QFile::exists(socketOf(number)); }, 10000) &&
               xvfb_.state() == QProcess::Running;
    }
    return false;
}

}  // namespace bench
