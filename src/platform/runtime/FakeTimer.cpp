#include "platform/runtime/FakeTimer.h"

#include "platform/runtime/FakeClock.h"

namespace runtime {

FakeTimer::FakeTimer(FakeClock* clock) : clock_(clock) {
    clock_->add(this);
}

FakeTimer::~FakeTimer() {
    if (clock_) {
        clock_->remove(this);
    }
}

void FakeTimer::start(int intervalMs) {
    interval_ = intervalMs;
    running_ = clock_ != nullptr;
    if (clock_) {
        // A repeating timer moves time on by at least 1 ms, so advance() always ends.
        due_ = clock_->now() + qMax(repeating_ ? 1 : 0, intervalMs);
        sequence_ = clock_->nextSequence();
    }
}

void FakeTimer::stop() {
    running_ = false;
}

// Called by the clock when due; re-arms a repeating timer before firing, as QTimer does.
void FakeTimer::fall() {
    if (repeating_) {
        start(interval_);
    } else {
        running_ = false;
    }
    fire();
}

}  // namespace runtime
