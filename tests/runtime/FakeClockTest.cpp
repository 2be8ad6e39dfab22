/*
 * Pins down the rules of FakeClock, on which time moves only when advance() is called. Timers made
 * by the fixture's timer() append "name@time" to fired, so a single list shows which ones fired,
 * in what order and at what clock time.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/runtime/FakeClock.h"

using runtime::FakeClock;
using runtime::Timer;

namespace {

class FakeClockTest : public testing::Test {
protected:
    std::unique_ptr<Timer> timer(const QString& name, bool repeating = false) {
        auto t = clock.createTimer();
        t->setRepeating(repeating);
        // Reads the clock inside the callback: it must show the timer's own due time, so early
        // gives 100 although the clock is being advanced to 299.
        t->setOnFired(
            [this, name] { fired << QStringLiteral("%1@%2").arg(name).arg(clock.now()); });
        return t;
    }

    FakeClock clock;
    QStringList fired;
};

TEST_F(FakeClockTest, FiresDueTimersInOrderOfTheirDueTime) {
    auto late = timer("late");
    auto early = timer("early");
    auto tie = timer("tie");
    late->start(300);
    early->start(100);
    // Due at the same moment as late, which was created and started earlier and has to fire first.
    tie->start(300);
    clock.advance(299);
    EXPECT_EQ(fired, QStringList({"early@100"}));
    clock.advance(1);
    EXPECT_EQ(fired, QStringList({"early@100", "late@300", "tie@300"}));
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(clock.now(), 300);
}

TEST_F(FakeClockTest, RepeatingTimerFiresEachIntervalUntilStopped) {
    auto tick = timer("tick", true);
    tick->start(12000);
    // The end of the span is included, so 36000 gives three shots of 12000.
    clock.advance(36000);
    EXPECT_EQ(fired, QStringList({"tick@12000", "tick@24000", "tick@36000"}));
    EXPECT_TRUE(tick->isRunning());
    tick->stop();
    clock.advance(60000);
    EXPECT_EQ(fired.size(), 3);
}

TEST_F(FakeClockTest, RestartMovesTheDueTime) {
    auto t = timer("t");
    t->start(1000);
    clock.advance(900);
    // Replaces the pending shot: the new due time is 900 + 1000 = 1900, and nothing happens at
    // 1000.
    t->start(1000);
    clock.advance(999);
    EXPECT_TRUE(fired.isEmpty());
    clock.advance(1);
    EXPECT_EQ(fired, QStringList({"t@1900"}));
}

TEST_F(FakeClockTest, TimerMayDestroyItselfAndOthersWhileFiring) {
    std::unique_ptr<Timer> first = clock.createTimer();
    std::unique_ptr<Timer> second = timer("second");
    // first fires at 10 and destroys both itself and second, which is due at the same moment. The
    // clock must touch neither of them afterwards.
    first->setOnFired([&] {
        first.reset();
        second.reset();
    });
    first->start(10);
    second->start(10);
    clock.advance(100);
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(fired.isEmpty());
    EXPECT_EQ(clock.runningTimers(), 0);
}

TEST_F(FakeClockTest, ZeroIntervalRepeatingTimerStillLetsTimeAdvance) {
    auto t = timer("t", true);
    // Each shot comes one millisecond after the last. Without that step the timer would stay due
    // at the same instant and advance() would never end.
    t->start(0);
    clock.advance(3);
    EXPECT_EQ(fired, QStringList({"t@1", "t@2", "t@3"}));
}

}  // namespace
