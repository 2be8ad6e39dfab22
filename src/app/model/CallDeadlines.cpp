#include "app/model/CallDeadlines.h"

#include <QTimer>

CallDeadlines::CallDeadlines(Expired onExpired) : onExpired_(std::move(onExpired)) {}

CallDeadlines::~CallDeadlines() = default;

void CallDeadlines::expect(const QString& answer, int timeoutMs) {
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [this, answer, raw] { expire(answer, raw); });
    raw->start(timeoutMs);
    waits_[answer].push_back(std::move(timer));
}

bool CallDeadlines::arrive(const QString& answer) {
    const auto found = waits_.find(answer);
    if (found == waits_.end() || found->second.empty()) return false;
    found->second.pop_front();
    return true;
}

void CallDeadlines::end(const QStringList& answers) {
    for (const QString& answer : answers) waits_.erase(answer);
}

void CallDeadlines::clear() {
    waits_.clear();
}

// Answers of one name come in the order of their calls, so the wait that runs out first is
// the oldest one.
void CallDeadlines::expire(const QString& answer, QTimer* timer) {
    auto& waits = waits_[answer];
    for (auto it = waits.begin(); it != waits.end(); ++it) {
        if (it->get() != timer) continue;
        // The timer is running its own signal: it goes once the event loop is back.
        it->release()->deleteLater();
        waits.erase(it);
        if (onExpired_) onExpired_(answer);
        return;
    }
}
