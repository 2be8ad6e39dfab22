#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class QTimer;

// Bounds the wait for each answer of the call server. Every call that goes out starts a wait
// for its answer; an answer ends the oldest wait of its name still running, and a wait that
// runs out reports the answer's name once. An answer counts only for a wait still running: one
// nobody waited for, or one whose wait has run out or was ended, is to be dropped.
class CallDeadlines {
public:
    using Expired = std::function<void(const QString& answer)>;

    explicit CallDeadlines(Expired onExpired);
    ~CallDeadlines();

    void expect(const QString& answer, int timeoutMs);
    // True when the answer ends a wait of its name; false for an answer to be dropped.
    bool arrive(const QString& answer);
    // The waits for these answers end without a report: what they waited for is over.
    void end(const QStringList& answers);
    // The connection is gone: every wait ends without a report.
    void clear();

private:
    void expire(const QString& answer, QTimer* timer);

    Expired onExpired_;
    std::map<QString, std::deque<std::unique_ptr<QTimer>>> waits_;
};
