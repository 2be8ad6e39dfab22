/*
 * A Timer backed by a QTimer held by value, so destroying the object also stops any pending
 * timeout.
 */
#pragma once

#include <QTimer>

#include "platform/runtime/Timer.h"

namespace runtime {

class QtTimer : public Timer {
public:
    QtTimer();

    void start(int intervalMs) override;
    void stop() override;
    bool isRunning() const override;
    int interval() const override;
    void setRepeating(bool repeating) override;
    bool isRepeating() const override;

private:
    QTimer timer_;
};

}  // namespace runtime
