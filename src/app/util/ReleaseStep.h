#pragma once

// Runs one step of a release so that a failure in it cannot keep the steps after it from
// running: each resource is released apart from the others.
class ReleaseStep {
public:
    template <class Step>
    static void run(Step step) noexcept {
        try {
            step();
        } catch (...) {
        }
    }
};
