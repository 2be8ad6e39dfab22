#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Timer.h"

namespace runtime {

// A one-shot timer from the app's timer factory that stays alive until it has fired or is
// cancelled, so it may outlive whatever started it; one still pending goes with the
// application object.
class DetachedTimer {
public:
    static std::shared_ptr<Timer> start(int intervalMs, std::function<void()> onFired);
    // Stops the timer; it will not fire, and it goes once the caller drops it.
    static void cancel(const std::shared_ptr<Timer>& timer);
};

}  // namespace runtime
