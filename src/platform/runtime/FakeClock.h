#pragma once

#include <QtGlobal>
#include <vector>

#include "platform/runtime/TimerFactory.h"

namespace runtime {

class FakeTimer;

// Virtual time for tests: timers made here fire only when the clock is advanced, in the
// order they fall due (ties in the order they were started).
class FakeClock : public TimerFactory {
public:
    ~FakeClock() override;

    std::unique_ptr<Timer> createTimer() override;

    qint64 now() const { return now_; }
    void advance(qint64 ms);
    int runningTimers() const;

private:
    friend class FakeTimer;
    void add(FakeTimer* timer) { timers_.push_back(timer); }
    void remove(FakeTimer* timer);
    qint64 nextSequence() { return ++sequence_; }
    FakeTimer* nextDue(qint64 until) const;

    qint64 now_ = 0;
    qint64 sequence_ = 0;
    std::vector<FakeTimer*> timers_;
};

}  // namespace runtime
