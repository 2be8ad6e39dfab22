#pragma once

#include <memory>

#include "platform/runtime/Timer.h"

namespace runtime {

// Makes the timers of the app, so tests can run them on a fake clock.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> createTimer() = 0;
};

}  // namespace runtime
