/*
 * Checks how the launch view passes runtime events on to Application and how it times a stay in
 * the background. The fake runtime raises invocations and background or foreground changes, the
 * fake clock moves the view's timer without real waiting, and the recording gateway journals what
 * reaches the cores. The timer runs 60000 ms from the latest deactivate; when it fires, the view
 * sends a time-out event and remembers to send the next activate as a time-out activate too.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "RecordingCoreGateway.h"
#include "platform/runtime/FakeClock.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/Application.h"
#include "shell/ApplicationView.h"
#include "support/FakeRuntime.h"
#include "support/QtPrinters.h"

using runtime::Invocation;
using shell::Application;
using shell::ApplicationView;

namespace {

// The launch view on a navigator, with the runtime and the clock in the test's hands and
// Application's core calls journaled.
class ApplicationViewTest : public testing::Test {
protected:
    void SetUp() override {
        Application::getInstance()->reset();
        Application::getInstance()->setCoreGateway(
            std::make_unique<RecordingCoreGateway>(journal, &navigator));
    }
    void TearDown() override { Application::getInstance()->reset(); }

    // Kept out of SetUp so that a test can raise an invocation before the view exists. The wait
    // lets the push finish and the view start listening.
    void start() {
        view = new ApplicationView(runtime, clock);
        navigator.pushView(view);
        QTest::qWait(10);
    }
    // An invocation without arguments boots the app mode. The journal is cleared afterwards so
    // that a test sees just the events that follow, without the "rooms.releaseRuns" and
    // "app.invoke" of the launch.
    void launchAppMode() {
        runtime.raise({});
        journal.clear();
    }

    QStringList journal;
    FakeRuntime runtime;
    // The runtime and the clock are handed to the view and are declared before the navigator, so
    // they are destroyed after it.
    runtime::FakeClock clock;
    ui::ViewNavigator navigator;
    ApplicationView* view = nullptr;
};

TEST_F(ApplicationViewTest, ColdStartInvocationRaisedBeforeTheViewListensReachesApplication) {
    runtime.raise({{"boot_mode=1&hash=p"}, "openUrl"});
    start();
    EXPECT_EQ(journal, QStringList({"rooms.releaseRuns", "app.closeProcess", "pub.invoke(boot_mode=1,hash=p)"}));
    EXPECT_TRUE(runtime.keepsAwake());
    EXPECT_TRUE(runtime.runsInBackground());
    EXPECT_EQ(view->msg()->text(), "アプリケーション起動中...");
    EXPECT_EQ(view->windowTitle(), "Pelivo");
}

// The second deactivate comes 30000 ms into the wait. If it did not restart the timer, the
// time-out would come 30000 ms later; instead, nothing may fire after another 59999 ms, and the
// next millisecond fires it.
TEST_F(ApplicationViewTest, SecondDeactivateRestartsTheOneBackgroundTimer) {
    start();
    launchAppMode();
    runtime.goToBackground();
    clock.advance(30000);
    runtime.goToBackground();
    // A restart must replace the running timer. A second one beside it would send the time-out
    // twice.
    EXPECT_EQ(clock.runningTimers(), 1);
    clock.advance(59999);
    EXPECT_EQ(journal, QStringList({"app.deactivate", "app.deactivate"}));
    clock.advance(1);
    EXPECT_EQ(journal, QStringList({"app.deactivate", "app.deactivate", "app.deactivateTimeOut"}));
    EXPECT_EQ(view->updateTimer(), nullptr);
    EXPECT_TRUE(view->isDeactivateTimeOut());
    clock.advance(600000);
    EXPECT_EQ(journal.size(), 3) << "the timer fires once";
}

TEST_F(ApplicationViewTest, ActivateBeforeTheWaitEndsStopsTheTimer) {
    start();
    launchAppMode();
    runtime.goToBackground();
    clock.advance(59000);
    runtime.comeToForeground();
    EXPECT_EQ(view->updateTimer(), nullptr);
    // Moves well past the moment when the stopped timer would have fired, 1000 ms after the
    // activate, so a timer left running would show as an extra entry.
    clock.advance(60000);
    EXPECT_EQ(journal, QStringList({"app.deactivate", "app.activate"}));
}

// The time-out mark is used up by the first activate after it. The second trip to the background
// is shorter than the wait, so it ends in a plain activate.
TEST_F(ApplicationViewTest, ActivateAfterTheTimerFiredIsATimeOutActivateOnce) {
    start();
    launchAppMode();
    runtime.goToBackground();
    clock.advance(60000);
    runtime.comeToForeground();
    runtime.goToBackground();
    runtime.comeToForeground();
    EXPECT_EQ(journal, QStringList({"app.deactivate", "app.deactivateTimeOut",
                                    "app.activateTimeOut", "app.deactivate", "app.activate"}));
    EXPECT_FALSE(view->isDeactivateTimeOut());
}

// The mark belongs to the view and not to a running mode. An activate clears it even when
// Application drops the event, and a launch made after the timer fired does not: the second half
// boots the app mode in the background and still gets "app.activateTimeOut".
TEST_F(ApplicationViewTest, TimerFiringWhileNoModeRunsForwardsNothingButMarksTheNextActivate) {
    start();
    runtime.goToBackground();
    clock.advance(60000);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_TRUE(view->isDeactivateTimeOut());
    runtime.comeToForeground();
    EXPECT_TRUE(journal.isEmpty()) << "dropped: no mode runs";
    EXPECT_FALSE(view->isDeactivateTimeOut());

    runtime.goToBackground();
    clock.advance(60000);
    runtime.raise({});
    runtime.comeToForeground();
    EXPECT_EQ(journal, QStringList({"rooms.releaseRuns", "app.invoke", "app.activateTimeOut"}));
}

TEST_F(ApplicationViewTest, KeepsForwardingAfterLeavingTheNavigator) {
    start();
    runtime.raise({{"boot_mode=2&aud_hash=a"}, "login"});
    // A "login" launch waits for the pop transition, so the event loop has to run before the view
    // is off the navigator.
    QTest::qWait(10);
    journal.clear();
    ASSERT_EQ(navigator.length(), 0);
    // The view has no navigator of its own to hand over any more, yet the later launch must still
    // reach the stored one; a different one would show as a tag in the journal.
    EXPECT_EQ(view->navigator(), nullptr);
    runtime.goToBackground();
    runtime.raise({{"boot_mode=1&hash=p"}, "openUrl"});
    QTest::qWait(10);
    EXPECT_EQ(journal,
              QStringList({"aud.deactivate", "rooms.releaseRuns", "app.closeProcess", "pub.invoke(boot_mode=1,hash=p)"}))
        << "the navigator stored with the first invocation serves the later ones";
}

}  // namespace
