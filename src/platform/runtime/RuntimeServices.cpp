/*
 * Keeps process-wide pointers that the install calls set and the accessors read afresh on each
 * call. With no pointer set, timers() and softKeyboard() return a Qt-based fallback, while
 * runtime() returns null.
 */
#include "platform/runtime/RuntimeServices.h"

#include "platform/runtime/QtSoftKeyboard.h"
#include "platform/runtime/QtTimerFactory.h"

namespace runtime {

namespace {

// Plain pointers without ownership: an installed object must outlive its use, or be replaced by
// null first.
Runtime* installedRuntime = nullptr;
TimerFactory* installedTimers = nullptr;
SoftKeyboard* installedKeyboard = nullptr;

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

void RuntimeServices::installSoftKeyboard(SoftKeyboard* keyboard) { installedKeyboard = keyboard; }

SoftKeyboard& RuntimeServices::softKeyboard() {
    static QtSoftKeyboard fallback;
    return installedKeyboard ? *installedKeyboard : fallback;
}

}  // namespace runtime
