#include <gtest/gtest.h>

#include "platform/runtime/DetachedTimer.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/RuntimeServices.h"

using runtime::DetachedTimer;
using runtime::FakeClock;
using runtime::Timer;

namespace {

// Each case drops its own handle at once: what keeps the timer alive is the detachment.
class DetachedTimerTest : public testing::Test {
protected:
    void SetUp() override { runtime::RuntimeServices::install(nullptr, &clock); }
    void TearDown() override { runtime::RuntimeServices::install(nullptr, nullptr); }

    std::weak_ptr<Timer> startDropped(int intervalMs) {
        return DetachedTimer::start(intervalMs, [this] { ++fired; });
    }

    FakeClock clock;
    int fired = 0;
};

TEST_F(DetachedTimerTest, FiresOnceAtItsTimeThenLetsGo) {
    const std::weak_ptr<Timer> timer = startDropped(500);
    clock.advance(499);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(timer.expired());
    clock.advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer.expired());
    clock.advance(5000);
    EXPECT_EQ(fired, 1);
}

TEST_F(DetachedTimerTest, CancelledNeverFiresAndGoesWithItsLastHandle) {
    std::shared_ptr<Timer> handle = DetachedTimer::start(500, [this] { ++fired; });
    const std::weak_ptr<Timer> timer = handle;
    DetachedTimer::cancel(handle);
    EXPECT_FALSE(timer.expired());
    handle.reset();
    EXPECT_TRUE(timer.expired());
    clock.advance(5000);
    EXPECT_EQ(fired, 0);
}

// The process ends with this timer pending; under the leak checker it must go with the
// application object, not stay behind.
TEST_F(DetachedTimerTest, StillPendingAtExitIsNoLeak) {
    const std::weak_ptr<Timer> timer = startDropped(60000);
    clock.advance(1000);
    EXPECT_FALSE(timer.expired());
    EXPECT_EQ(fired, 0);
}

}  // namespace
