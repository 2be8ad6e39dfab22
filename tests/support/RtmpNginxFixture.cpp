/*
 * Runs an nginx RTMP server and an ffmpeg publisher as child processes. start() takes the held
 * port, writes the configuration and waits until nginx accepts a connection; publishTestStream()
 * comes after it, as its address needs that port. Failed steps leave a message in m_error, and
 * both processes run on until the destructor stops them.
 */
#include "support/RtmpNginxFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>

namespace rtmp::test {

namespace {

QString findTool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
    // Ordinary users often lack the sbin directories in PATH, so they are searched second.
    return QStandardPaths::findExecutable(name, {u"/usr/sbin"_qs, u"/usr/local/sbin"_qs});
}

}  // namespace

// The process id in the name keeps test processes running side by side out of each other's files.
RtmpNginxFixture::RtmpNginxFixture()
    : m_dir(QStringLiteral(PELIVO_BINARY_DIR "/rtmp-nginx-%1")
                .arg(QCoreApplication::applicationPid())) {}

// The directory goes too: failures print its log through diagnostics() beforehand.
RtmpNginxFixture::~RtmpNginxFixture() {
    // The publisher stops before the server it sends to, and nginx must be gone before the
    // directory holding its log and pid file is removed.
    stop(m_ffmpeg);
    stop(m_nginx);
    m_dir.removeRecursively();
}

QString RtmpNginxFixture::modulePath() {
    for (const QString& path : {u"/usr/lib/nginx/modules/ngx_rtmp_module.so"_qs,
                                u"/usr/share/nginx/modules/ngx_rtmp_module.so"_qs}) {
        if (QFile::exists(path)) return path;
    }
    return {};
}

QString RtmpNginxFixture::missingTools() {
    QStringList missing;
    if (findTool(u"nginx"_qs).isEmpty()) missing << u"nginx"_qs;
    if (modulePath().isEmpty()) missing << u"the nginx RTMP module"_qs;
    if (findTool(u"ffmpeg"_qs).isEmpty()) missing << u"ffmpeg"_qs;
    return missing.join(u", "_qs);
}

QString RtmpNginxFixture::url(const QString& path) const {
    return u"rtmp://127.0.0.1:%1/%2"_qs.arg(m_port).arg(path);
}

bool RtmpNginxFixture::writeConfig() {
    // Creates m_dir as well as logs; nginx does not make the log directory itself.
    if (!m_dir.mkpath(u"logs"_qs)) return false;
    const QString dir = m_dir.absolutePath();
    // With daemon and master process off, nginx stays a single foreground process, so m_nginx
    // follows the server itself and stopping it frees the port.
    const QString config = QStringLiteral(
                               "load_module %1;\n"
                               "daemon off;\n"
                               "master_process off;\n"
                               "pid %2/nginx.pid;\n"
                               "error_log %2/logs/error.log info;\n"
                               "events { worker_connections 64; }\n"
                               "rtmp {\n"
                               "  server {\n"
                               "    listen 127.0.0.1:%3;\n"
                               "    chunk_size 4096;\n"
                               "    application live { live on; record off; }\n"
                               "  }\n"
                               "}\n")
                               .arg(modulePath(), dir)
                               .arg(m_port);
    QFile file(m_dir.filePath(u"nginx.conf"_qs));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(config.toUtf8()) == config.toUtf8().size();
}

bool RtmpNginxFixture::start(int timeoutMs) {
    // Until this line m_port is 0, so url() gives a usable address only afterwards.
    m_port = m_held.port();
    if (m_port == 0 || !writeConfig()) {
        m_error = u"cannot prepare nginx in "_qs + m_dir.absolutePath();
        return false;
    }
    m_nginx.setProcessChannelMode(QProcess::MergedChannels);
    m_nginx.start(findTool(u"nginx"_qs), {u"-p"_qs, m_dir.absolutePath() + u"/"_qs, u"-c"_qs,
                                          m_dir.filePath(u"nginx.conf"_qs)});
    // The first wait shows only that the program launched; nginx may still reject its
    // configuration, which the second wait covers. Each gets the full timeout, so a failure can
    // take about twice timeoutMs.
    if (!m_nginx.waitForStarted(timeoutMs) || !waitForPort(timeoutMs)) {
        m_error = u"nginx did not start"_qs;
        return false;
    }
    return true;
}

bool RtmpNginxFixture::waitForPort(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_nginx.state() == QProcess::NotRunning) return false;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        // The held socket never listens, so a connection succeeds only once nginx does. The
        // deadline is checked between attempts, and the last one may overrun it slightly.
        if (probe.waitForConnected(200)) return true;
        QThread::msleep(50);
    }
    return false;
}

// The -re option feeds the pattern at its own 15 frames a second, like a live source. With -g 15 a
// keyframe comes at least once a second, so a client joining midway soon has a picture to start
// from. True means that ffmpeg launched, not that the stream has reached nginx.
bool RtmpNginxFixture::publishTestStream(const QString& name) {
    m_ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // One encoder thread: the suites run side by side on every core.
    m_ffmpeg.start(findTool(u"ffmpeg"_qs),
                   {u"-hide_banner"_qs, u"-loglevel"_qs, u"error"_qs, u"-re"_qs, u"-f"_qs,
                    u"lavfi"_qs, u"-i"_qs, u"testsrc=size=320x240:rate=15"_qs, u"-c:v"_qs,
                    u"libx264"_qs, u"-preset"_qs, u"ultrafast"_qs, u"-g"_qs, u"15"_qs,
                    u"-pix_fmt"_qs, u"yuv420p"_qs, u"-threads"_qs, u"1"_qs, u"-f"_qs, u"flv"_qs,
                    url(u"live/"_qs + name)});
    if (!m_ffmpeg.waitForStarted(10000)) {
        m_error = u"ffmpeg did not start"_qs;
        return false;
    }
    return true;
}

QString RtmpNginxFixture::diagnostics() const {
    QFile log(m_dir.filePath(u"logs/error.log"_qs));
    QString text = u"nginx log:\n"_qs;
    if (log.open(QIODevice::ReadOnly)) text += QString::fromUtf8(log.readAll().right(4000));
    // Reading changes the process object, hence the cast. It also drains the output: a second call
    // returns only what ffmpeg has printed since.
    auto* ffmpeg = const_cast<QProcess*>(&m_ffmpeg);
    return text + u"\nffmpeg:\n"_qs + QString::fromUtf8(ffmpeg->readAll().right(2000));
}

void RtmpNginxFixture::stop(QProcess& process) {
    // Covers a process that never started, so the destructor also works after a failed start().
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        // Forced only after five seconds of grace; the second wait lets the process end before its
        // QProcess is destroyed.
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace rtmp::test
