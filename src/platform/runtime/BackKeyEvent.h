#pragma once

namespace runtime {

// The device's back key; a listener that handles it cancels the runtime's default action.
class BackKeyEvent {
public:
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

private:
    bool cancelled_ = false;
};

}  // namespace runtime
