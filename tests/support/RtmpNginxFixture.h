#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <memory>

#include "support/HeldPort.h"

namespace rtmp::test {

// nginx with its RTMP module on a free loopback port, its config, pid and logs under the
// build tree, and an ffmpeg test pattern published into it. Stops both when destroyed.
class RtmpNginxFixture {
public:
    RtmpNginxFixture();
    ~RtmpNginxFixture();
    RtmpNginxFixture(const RtmpNginxFixture&) = delete;
    RtmpNginxFixture& operator=(const RtmpNginxFixture&) = delete;

    // Empty when nginx, its RTMP module and ffmpeg are all installed; otherwise what is missing.
    static QString missingTools();

    // Starts nginx and waits until it accepts connections; false with error() on failure.
    bool start(int timeoutMs = 10000);
    // Starts publishing a 320x240 H.264 test pattern as live/<name>.
    bool publishTestStream(const QString& name = QStringLiteral("test"));

    quint16 port() const { return m_port; }
    QString url(const QString& path) const;
    const QString& error() const { return m_error; }
    // nginx's error log and ffmpeg's output, for failure messages.
    QString diagnostics() const;

private:
    static QString modulePath();
    bool writeConfig();
    bool waitForPort(int timeoutMs);
    static void stop(QProcess& process);

    QDir m_dir;
    // Kept from other tests until nginx listens on it, and after.
    HeldPort m_held{HeldPort::Use::ForServer};
    quint16 m_port = 0;
    QProcess m_nginx;
    QProcess m_ffmpeg;
    QString m_error;
};

}  // namespace rtmp::test
