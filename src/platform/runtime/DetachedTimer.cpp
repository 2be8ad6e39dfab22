#include "platform/runtime/DetachedTimer.h"

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/TimerFactory.h"

namespace runtime {

std::shared_ptr<Timer> DetachedTimer::start(int intervalMs, std::function<void()> onFired) {
    std::shared_ptr<Timer> timer = RuntimeServices::timers().createTimer();
    Timer* raw = timer.get();
    // The callback holds the timer; clearing the callback after it has run lets it go.
    raw->setOnFired([timer, onFired = std::move(onFired)]() mutable {
        const auto self = timer;
        self->setOnFired({});
        onFired();
    });
    raw->setRepeating(false);
    raw->start(intervalMs);
    return timer;
}

void DetachedTimer::cancel(const std::shared_ptr<Timer>& timer) {
    if (!timer) return;
    timer->stop();
    timer->setOnFired({});
}

}  // namespace runtime
