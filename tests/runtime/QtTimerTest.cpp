/*
 * Runs the timers of QtTimerFactory against real time. The callbacks fire only while qWaitFor() or
 * qWait() runs the event loop.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/runtime/QtTimerFactory.h"

namespace {

TEST(QtTimer, OneShotFiresOnceAndMayDestroyItselfInTheCallback) {
    runtime::QtTimerFactory factory;
    std::unique_ptr<runtime::Timer> timer = factory.createTimer();
    int fired = 0;
    timer->setOnFired([&] {
        ++fired;
        // Destroys the timer, and with it the stored callback, while that callback is running; the
        // timer must not use its own members afterwards.
        timer.reset();
    });
    timer->start(5);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 2000));
    // Six times the interval, so an unwanted second shot would be seen.
    QTest::qWait(30);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(QtTimer, RepeatingFiresUntilStopped) {
    runtime::QtTimerFactory factory;
    std::unique_ptr<runtime::Timer> timer = factory.createTimer();
    timer->setRepeating(true);
    int fired = 0;
    timer->setOnFired([&] {
        if (++fired == 3) {
            // Stops from inside the third shot; the 20 ms wait below would leave room for about
            // ten more.
            timer->stop();
        }
    });
    timer->start(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->isRunning());
}

}  // namespace
