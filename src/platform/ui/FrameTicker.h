#pragma once

#include <functional>
#include <memory>

namespace runtime {
class Timer;
}

namespace ui {

// The per-frame event: calls back once per displayed frame while started, and costs nothing
// while stopped. Runs on the app's timers, so tests step it on a fake clock.
class FrameTicker {
public:
    static constexpr int FRAME_INTERVAL_MS = 16;

    explicit FrameTicker(std::function<void()> onFrame);
    ~FrameTicker();

    void start();
    void stop();
    bool isRunning() const;

private:
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace ui
