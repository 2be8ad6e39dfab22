/*
 * Registers with its clock on construction and unregisters on destruction; in between, the clock
 * reads its due time directly and calls fall().
 */
#pragma once

#include <QtGlobal>

#include "platform/runtime/Timer.h"

namespace runtime {

class FakeClock;

// A timer of a FakeClock.
class FakeTimer : public Timer {
public:
    explicit FakeTimer(FakeClock* clock);
    ~FakeTimer() override;

    void start(int intervalMs) override;
    void stop() override;
    bool isRunning() const override { return running_; }
    int interval() const override { return interval_; }
    void setRepeating(bool repeating) override { repeating_ = repeating; }
    bool isRepeating() const override { return repeating_; }

private:
    friend class FakeClock;
    void detach() { clock_ = nullptr; }
    void fall();

    // Not owned. Null once the clock has gone, after which start() leaves the timer stopped.
    FakeClock* clock_;
    bool running_ = false;
    bool repeating_ = false;
    int interval_ = 0;
    qint64 due_ = 0;
    // Renewed at each start, so restarting moves a timer behind others due at the same time.
    qint64 sequence_ = 0;
};

}  // namespace runtime
