/*
 * Runs the app as a child process, gathers the timing marks it writes on stderr and clicks in its
 * window through xdotool. start comes first, since it stores the display and the exec time that
 * tap and sinceExec use. Marks are parsed when markedAt or sinceExec is called, so a caller
 * waiting for one polls them while the event loop runs.
 */
#include "AppProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace bench {

namespace {

qint64 monotonicMs() {
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

}  // namespace

AppProcess::~AppProcess() {
    if (app_.state() == QProcess::NotRunning) return;
    app_.terminate();
    if (!app_.waitForFinished(5000)) app_.kill();
    app_.waitForFinished(2000);
}

bool AppProcess::start(const QString& program, const QString& display, const QString& launch) {
    display_ = display;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("PELIVO_MEDIA", "synthetic");
    env.insert("PELIVO_SERVICE_HOSTS", "127.0.0.1");
    env.insert("PELIVO_START_MARKS", "1");
    // Process id plus clock give benches running side by side, and successive launches of one
    // bench, different instance names.
    env.insert("PELIVO_INSTANCE",
               QStringLiteral("pelivo-bench-%1-%2").arg(QCoreApplication::applicationPid()).arg(monotonicMs()));
    app_.setProcessEnvironment(env);
    app_.setStandardOutputFile(QProcess::nullDevice());
    // Taken before the process is created, so that cost counts too: exec at 10000 and a mark at
    // 10250 give 250 ms.
    execAt_ = monotonicMs();
    app_.start(program, {launch});
    return app_.waitForStarted(5000);
}

void AppProcess::readMarks() {
    while (app_.canReadLine()) {
        // "pelivo-mark <name> <ms>"; anything else the app writes on stderr is passed over.
        const QList<QByteArray> words = app_.readLine().trimmed().split(' ');
        if (words.size() == 3 && words[0] == "pelivo-mark" && !marks_.contains(words[1]))
            marks_.insert(words[1], words[2].toLongLong());
    }
}

qint64 AppProcess::markedAt(const QByteArray& name) {
    // canReadLine and readLine look at the current read channel, which is stdout unless changed;
    // the marks come on stderr.
    app_.setReadChannel(QProcess::StandardError);
    readMarks();
    return marks_.value(name, -1);
}

qint64 AppProcess::sinceExec(const QByteArray& name) {
    const qint64 at = markedAt(name);
    return at >= 0 ? at - execAt_ : -1;
}

bool AppProcess::tap(int x, int y) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    if (window_.isEmpty()) {
        QProcess search;
        search.setProcessEnvironment(env);
        search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid())});
        search.waitForFinished(5000);
        // The first id found is kept for later taps; empty output leaves window_ empty, so the
        // next tap searches again.
        window_ = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0).trimmed();
        if (window_.isEmpty()) return false;
    }
    QProcess xdotool;
    xdotool.setProcessEnvironment(env);
    xdotool.start("xdotool", {"mousemove", "--window", window_, QString::number(x),
                              QString::number(y), "click", "1"});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

}  // namespace bench
