/*
 * Prints named start moments to stderr, once per name, when the environment asks for it.
 * watchFirstExposure() plants an event filter that reports through mark() and then deletes itself.
 */
#include "platform/runtime/StartMarks.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QMutex>
#include <QSet>
#include <QWindow>
#include <cstdio>

namespace runtime {

bool StartMarks::enabled() {
    // Read once per process; changing the variable later has no effect.
    static const bool on = qEnvironmentVariableIsSet("PELIVO_START_MARKS");
    return on;
}

void StartMarks::mark(const char* name) {
    if (!enabled()) return;
    static QMutex lock;
    static QSet<QByteArray> seen;
    const QMutexLocker locked(&lock);
    if (seen.contains(name)) return;
    seen.insert(name);
    QElapsedTimer clock;
    clock.start();
    std::fprintf(stderr, "pelivo-mark %s %lld\n", name, qlonglong(clock.msecsSinceReference()));
    std::fflush(stderr);
}

void StartMarks::watchFirstExposure(QObject* application) {
    if (!enabled() || !application) return;
    // A filter on the application object sees the events of its windows too; the application owns
    // the filter.
    application->installEventFilter(new StartMarks(application));
}

bool StartMarks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        const auto* window = qobject_cast<QWindow*>(watched);
        // Expose events also arrive when a window gets hidden, hence the isExposed() check.
        if (window && window->isExposed() && !window->transientParent()) {
            mark("window-exposed");
            deleteLater();
        }
    }
    return false;
}

}  // namespace runtime
