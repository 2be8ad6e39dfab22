#pragma once

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {

// The local stand-in service in its demo, on ports of its own, with the moments its
// synthetic partners start publishing (monotonic ms, as it prints them).
class StandIn {
public:
    StandIn() = default;
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool start(const QString& program);
    quint16 webPort() const { return webPort_; }
    // "performer" or "partner"; -1 until it has published.
    qint64 publishingAt(const QByteArray& who);

private:
    QProcess server_;
    QTemporaryDir dir_;
    quint16 webPort_ = 0;
    QHash<QByteArray, qint64> publishing_;
};

}  // namespace bench
