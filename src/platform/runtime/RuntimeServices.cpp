#include "platform/runtime/RuntimeServices.h"

#include "platform/runtime/QtTimerFactory.h"

namespace runtime {

namespace {

Runtime* installedRuntime = nullptr;
TimerFactory* installedTimers = nullptr;

}  // namespace

void RuntimeServices::install(Runtime* runtime, TimerFactory* timers) {
    installedRuntime = runtime;
    installedTimers = timers;
}

Runtime* RuntimeServices::runtime() { return installedRuntime; }

TimerFactory& RuntimeServices::timers() {
    static QtTimerFactory fallback;
    return installedTimers ? *installedTimers : fallback;
}

}  // namespace runtime
