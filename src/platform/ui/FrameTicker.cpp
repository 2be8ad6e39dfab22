/*
 * Wraps a repeating timer from the runtime services that calls onFrame every FRAME_INTERVAL_MS
 * while started.
 */
#include "platform/ui/FrameTicker.h"

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/TimerFactory.h"

namespace ui {

FrameTicker::FrameTicker(std::function<void()> onFrame)
    : timer_(runtime::RuntimeServices::timers().createTimer()) {
    timer_->setRepeating(true);
    timer_->setOnFired(std::move(onFrame));
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
FrameTicker::~FrameTicker() = default;

void FrameTicker::start() {
    if (!timer_->isRunning()) timer_->start(FRAME_INTERVAL_MS);
}

void FrameTicker::stop() {
    timer_->stop();
}

bool FrameTicker::isRunning() const {
    return timer_->isRunning();
}

}  // namespace ui
