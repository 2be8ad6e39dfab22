#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class QTimer;

// Bounds the wait for each answer of the call server. Every call that goes out starts a wait
// for its answer; an answer ends the oldest wait of its name still running, and a wait that
// runs out reports the answer's name once. An answer that comes when no wait of its name is
// running but one has run out is late and is to be dropped: its failure has been reported.
class CallDeadlines {
public:
    using Expired = std::function<void(const QString& answer)>;

    explicit CallDeadlines(Expired onExpired);
    ~CallDeadlines();

    void expect(const QString& answer, int timeoutMs);
    // False for a late answer; an answer nobody waited for is handled as it comes.
    bool arrive(const QString& answer);
    // The connection is gone: every wait ends without a report, and nothing counts as late.
    void clear();

private:
    struct Waits {
        std::deque<std::unique_ptr<QTimer>> timers;
        int late = 0;
    };

    void expire(const QString& answer, QTimer* timer);

    Expired onExpired_;
    std::map<QString, Waits> waits_;
};
