/*
 * Implements Timer on a QTimer: calls go straight to it, and its timeout runs the inherited
 * fire().
 */
#include "platform/runtime/QtTimer.h"

namespace runtime {

QtTimer::QtTimer() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // The connection ends with timer_, a member, so the captured this cannot outlive its object.
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void QtTimer::start(int intervalMs) {
    timer_.start(intervalMs);
}

void QtTimer::stop() {
    timer_.stop();
}

bool QtTimer::isRunning() const {
    return timer_.isActive();
}

int QtTimer::interval() const {
    return timer_.interval();
}

void QtTimer::setRepeating(bool repeating) {
    timer_.setSingleShot(!repeating);
}

bool QtTimer::isRepeating() const {
    return !timer_.isSingleShot();
}

}  // namespace runtime
