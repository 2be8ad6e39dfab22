#pragma once

#include <QObject>
#include <memory>
#include <unordered_map>

#include "platform/runtime/Timer.h"

namespace runtime {

// The detached timers that have neither fired nor been cancelled. The application object owns
// them, so a timer still pending when the application goes is released with it.
class PendingTimers : public QObject {
public:
    static void hold(std::shared_ptr<Timer> timer);
    // Gives up the hold and hands the timer back, so a caller inside its callback keeps it
    // alive to the end of the call. Null when nothing held it.
    static std::shared_ptr<Timer> release(const Timer* timer);

private:
    explicit PendingTimers(QObject* application);
    static PendingTimers& instance();

    std::unordered_map<const Timer*, std::shared_ptr<Timer>> held_;
};

}  // namespace runtime
