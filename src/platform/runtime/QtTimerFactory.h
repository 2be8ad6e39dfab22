/*
 * The TimerFactory whose timers run on Qt's event loop.
 */
#pragma once

#include "platform/runtime/TimerFactory.h"

namespace runtime {

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<Timer> createTimer() override;
};

}  // namespace runtime
