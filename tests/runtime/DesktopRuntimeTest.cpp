/*
 * Checks how DesktopRuntime turns launches and window events into application signals. Invocations
 * go to listeners, or are kept until one subscribes. The DesktopStage tests give the runtime a
 * real widget as its stage, then hide, resize or send keys to it and count the signals that
 * follow, along with the orientation the runtime reports.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>

#include "platform/runtime/DesktopRuntime.h"

using runtime::DesktopRuntime;
using runtime::Invocation;
using runtime::ScreenOrientation;
using runtime::StageOrientation;

namespace {

TEST(DesktopRuntime, InvocationBeforeAnyListenerIsHandedOverAtSubscription) {
    DesktopRuntime desktop;
    const Invocation cold{{QStringLiteral("boot_mode=1")}, QStringLiteral("openUrl")};
    desktop.deliver(cold);
    QObject context;
    std::vector<Invocation> seen;
    // The kept invocation is handed over inside this call, so it can be checked straight away
    // without running the event loop.
    desktop.onInvoke(&context, [&](const Invocation& i) { seen.push_back(i); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front(), cold);

    // With a listener present, delivery is immediate and nothing is stored.
    desktop.deliver({});
    EXPECT_EQ(seen.size(), 2u);
}

TEST(DesktopRuntime, InvocationIsKeptAgainOnceTheOnlyListenerIsGone) {
    DesktopRuntime desktop;
    std::vector<Invocation> seen;
    {
        // The subscription lasts as long as this context object. After the block no listener is
        // left, so the next invocation is stored just as it is before the first subscription.
        QObject gone;
        desktop.onInvoke(&gone, [&](const Invocation& i) { seen.push_back(i); });
    }
    desktop.deliver({{QStringLiteral("x")}, QStringLiteral("openUrl")});
    EXPECT_TRUE(seen.empty());
    QObject context;
    desktop.onInvoke(&context, [&](const Invocation& i) { seen.push_back(i); });
    EXPECT_EQ(seen.size(), 1u);
}

class DesktopStage : public testing::Test {
protected:
    // The window is sized before it becomes the stage and shown afterwards. The spies already
    // exist by then, so a signal raised during this setup would be counted too.
    void SetUp() override {
        window.resize(360, 640);
        desktop.setStage(&window);
        window.show();
    }
    DesktopRuntime desktop;
    QWidget window;
    QSignalSpy activated{&desktop, &DesktopRuntime::activated};
    QSignalSpy deactivated{&desktop, &DesktopRuntime::deactivated};
};

TEST_F(DesktopStage, MinimizingOrHidingDeactivatesAndShowingAgainActivates) {
    // The first show() is not an activation, so both counts start at zero.
    EXPECT_EQ(activated.size() + deactivated.size(), 0) << "the app starts in the foreground";
    window.showMinimized();
    EXPECT_EQ(deactivated.size(), 1);
    window.showNormal();
    EXPECT_EQ(activated.size(), 1);
    window.hide();
    // Hiding a hidden window changes nothing: the total of two below is one from minimizing and
    // one from the first hide().
    window.hide();
    EXPECT_EQ(deactivated.size(), 2);
    window.show();
    EXPECT_EQ(activated.size(), 2);
}

TEST_F(DesktopStage, AnAutomaticScreenFollowsTheWindowsShapeAndResizesAreReported) {
    desktop.setAutoOrients(true);
    QSignalSpy resized(&desktop, &DesktopRuntime::stageResized);
    QSignalSpy turned(&desktop, &DesktopRuntime::orientationChanged);
    EXPECT_EQ(desktop.orientation(), StageOrientation::Portrait);
    // Wider than tall now counts as landscape, which the screen orientation reports as
    // RotatedLeft.
    window.resize(640, 360);
    EXPECT_EQ(desktop.orientation(), StageOrientation::Landscape);
    EXPECT_EQ(desktop.screenOrientation(), ScreenOrientation::RotatedLeft);
    ASSERT_EQ(resized.size(), 1);
    // The signal carries the old size first and then the new one.
    EXPECT_EQ(resized.first().at(0).toSize(), QSize(360, 640));
    EXPECT_EQ(resized.first().at(1).toSize(), QSize(640, 360));
    EXPECT_EQ(turned.size(), 1);

    window.resize(700, 400);
    EXPECT_EQ(turned.size(), 1) << "the same shape is no turn";
    EXPECT_EQ(resized.size(), 2);
    window.resize(400, 700);
    EXPECT_EQ(desktop.screenOrientation(), ScreenOrientation::Default);
    // Runs pending events so that a queued resize back would show up; with automatic orientation
    // the window must keep the shape it was given.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(400, 700));
}

TEST_F(DesktopStage, AFixedScreenTurnsTheWindowBackToItsShape) {
    desktop.setAutoOrients(false);
    window.resize(640, 360);
    // The turn back to 360 by 640 is checked only after pending events have run, so it need not
    // happen inside resize().
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(360, 640));
    EXPECT_EQ(desktop.screenOrientation(), ScreenOrientation::Default);
}

// Setting the orientation turns the window by swapping its sides; the orientation change is
// told before the resize, so the resize's listeners read the new orientation.
TEST_F(DesktopStage, SettingTheOrientationTurnsTheWindowWhenItsShapeChanges) {
    struct Step {
        ScreenOrientation set;
        QSize size;
        // Running total since the start, not a count for the step. RotatedLeft swaps the sides
        // (1), RotatedRight keeps the wide shape (still 1), UpsideDown makes it tall again (2),
        // and Default leaves it so.
        int resizes;
    } steps[] = {
        {ScreenOrientation::Default, {360, 640}, 0},
        {ScreenOrientation::RotatedLeft, {640, 360}, 1},
        {ScreenOrientation::RotatedRight, {640, 360}, 1},
        {ScreenOrientation::UpsideDown, {360, 640}, 2},
        {ScreenOrientation::Default, {360, 640}, 2},
    };
    QSignalSpy resized(&desktop, &DesktopRuntime::stageResized);
    std::vector<ScreenOrientation> seenAtResize;
    // Reads the orientation while the signal is being emitted, which a spy checked afterwards
    // could not show.
    QObject::connect(&desktop, &DesktopRuntime::stageResized, &window,
                     [&] { seenAtResize.push_back(desktop.screenOrientation()); });
    for (const Step& step : steps) {
        desktop.setScreenOrientation(step.set);
        QCoreApplication::processEvents();
        EXPECT_EQ(desktop.screenOrientation(), step.set);
        EXPECT_EQ(window.size(), step.size);
        EXPECT_EQ(resized.size(), step.resizes);
    }
    // One entry for each of the two real resizes, holding the new orientation and not the one
    // before it.
    EXPECT_EQ(seenAtResize, (std::vector{ScreenOrientation::RotatedLeft,
                                         ScreenOrientation::UpsideDown}));
}

// Escape on the stage acts as the back key. Listeners see it first, and unless one calls cancel()
// on the event, the app goes to the background, seen here as deactivated.
TEST_F(DesktopStage, UnhandledBackKeySendsTheAppToTheBackgroundAndCancelledDoesNot) {
    bool cancel = true;
    QObject::connect(&desktop, &DesktopRuntime::backKeyPressed, &window,
                     [&](runtime::BackKeyEvent* event) {
                         if (cancel) {
                             event->cancel();
                         }
                     });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    EXPECT_EQ(deactivated.size(), 0);
    cancel = false;
    QCoreApplication::sendEvent(&window, &escape);
    EXPECT_EQ(deactivated.size(), 1);
}

TEST(DesktopRuntimeFacts, VersionComesFromTheBuild) {
    // The macro has to be a quoted string literal for QStringLiteral to accept it. An empty one
    // would still pass this comparison, hence the second check.
    EXPECT_EQ(DesktopRuntime().version(), QStringLiteral(PELIVO_VERSION));
    EXPECT_FALSE(DesktopRuntime().version().isEmpty());
}

}  // namespace
