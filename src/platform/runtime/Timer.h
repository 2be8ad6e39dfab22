#pragma once

#include <functional>

namespace runtime {

// A one-shot or repeating timer on the event thread. Destroying a timer from inside its own
// fired callback is allowed.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual int interval() const = 0;
    virtual void setRepeating(bool repeating) = 0;
    virtual bool isRepeating() const = 0;

    void setOnFired(std::function<void()> onFired) { onFired_ = std::move(onFired); }

protected:
    // Runs the callback from a copy, so the callback may destroy this timer.
    void fire() const {
        if (auto callback = onFired_) {
            callback();
        }
    }

private:
    std::function<void()> onFired_;
};

}  // namespace runtime
