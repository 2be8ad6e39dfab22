/*
 * Keeps unowned pointers to its timers, which add and remove themselves, and moves virtual time
 * from one due timer to the next.
 */
#include "platform/runtime/FakeClock.h"

#include <algorithm>

#include "platform/runtime/FakeTimer.h"

namespace runtime {

FakeClock::~FakeClock() {
    // Timers may outlive the clock; detaching stops their destructors from calling back into it.
    for (FakeTimer* timer : timers_) {
        timer->detach();
    }
}

std::unique_ptr<Timer> FakeClock::createTimer() {
    return std::make_unique<FakeTimer>(this);
}

void FakeClock::remove(FakeTimer* timer) {
    std::erase(timers_, timer);
}

FakeTimer* FakeClock::nextDue(qint64 until) const {
    FakeTimer* next = nullptr;
    for (FakeTimer* timer : timers_) {
        if (!timer->running_ || timer->due_ > until) {
            continue;
        }
        if (!next || timer->due_ < next->due_ ||
            (timer->due_ == next->due_ && timer->sequence_ < next->sequence_)) {
            next = timer;
        }
    }
    return next;
}

void FakeClock::advance(qint64 ms) {
    const qint64 until = now_ + ms;
    // Searched afresh each round, since a callback may start, stop or destroy timers. Advancing
    // 100 ms fires a repeating 30 ms timer at 30, 60 and 90.
    while (FakeTimer* timer = nextDue(until)) {
        now_ = std::max(now_, timer->due_);
        timer->fall();
    }
    now_ = until;
}

int FakeClock::runningTimers() const {
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](FakeTimer* t) { return t->running_; }));
}

}  // namespace runtime
