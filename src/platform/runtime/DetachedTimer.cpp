/*
 * Keeps a one-shot timer alive through PendingTimers, which holds a reference from start() until
 * the timer fires or cancel() releases it.
 */
#include "platform/runtime/DetachedTimer.h"

#include "platform/runtime/PendingTimers.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/TimerFactory.h"

namespace runtime {

std::shared_ptr<Timer> DetachedTimer::start(int intervalMs, std::function<void()> onFired) {
    std::shared_ptr<Timer> timer = RuntimeServices::timers().createTimer();
    Timer* raw = timer.get();
    // The callback captures a raw pointer because a shared one would make the timer own itself and
    // never be freed.
    raw->setOnFired([raw, onFired = std::move(onFired)] {
        // Fired timers run from a copy of their callback, so clearing it here is safe.
        const std::shared_ptr<Timer> self = PendingTimers::release(raw);
        raw->setOnFired({});
        onFired();
    });
    raw->setRepeating(false);
    raw->start(intervalMs);
    PendingTimers::hold(timer);
    return timer;
}

void DetachedTimer::cancel(const std::shared_ptr<Timer>& timer) {
    if (!timer) return;
    timer->stop();
    timer->setOnFired({});
    PendingTimers::release(timer.get());
}

}  // namespace runtime
