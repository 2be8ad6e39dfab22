#pragma once

#include <QHash>
#include <QProcess>

namespace bench {

// The app itself, started as a person starts it (xcb on the given X server, the synthetic
// camera and microphone) with its start marks on, tapped through xdotool.
class AppProcess {
public:
    AppProcess() = default;
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool start(const QString& program, const QString& display, const QString& launch);
    qint64 pid() const { return app_.processId(); }
    bool running() const { return app_.state() == QProcess::Running; }
    // Milliseconds from exec to the first time the app marked name; -1 until then.
    qint64 sinceExec(const QByteArray& name);
    // Monotonic ms of the mark, -1 until then.
    qint64 markedAt(const QByteArray& name);
    // Taps the point of the app's window (window coordinates).
    bool tap(int x, int y);

private:
    void readMarks();

    QProcess app_;
    QString display_;
    QString window_;
    qint64 execAt_ = 0;
    QHash<QByteArray, qint64> marks_;
};

}  // namespace bench
