/*
 * Hands out a new, not yet started QtTimer that the caller owns.
 */
#include "platform/runtime/QtTimerFactory.h"

#include "platform/runtime/QtTimer.h"

namespace runtime {

std::unique_ptr<Timer> QtTimerFactory::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace runtime
