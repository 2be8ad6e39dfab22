/*
 * Drives the Application singleton through scripted sequences of launches and life events and
 * checks what it asks of the cores. A case is a list of steps; the fixture plays them in order,
 * and a recording gateway plus a signal from the launch view append to one shared journal. The
 * test then compares the whole journal and the state left in Application with the expected values.
 * The place of an entry before or after "~" tells whether it happened inside the call or had to
 * wait for the event loop. Since the singleton outlives the tests, it is reset around them.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <optional>

#include "RecordingCoreGateway.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "room/RoomLaunchState.h"
#include "shell/Application.h"
#include "support/QtPrinters.h"

using runtime::Invocation;
using shell::Application;

namespace {

enum class Op {
    Invoke,
    InvokeWithoutNavigator,
    Activate,
    ActivateTimeOut,
    Deactivate,
    DeactivateTimeOut,
    EndScreen,  // what a room end screen does on Application
    Settle,     // journals "~", then lets the pending pop transition end
};

// The reason and the argument are read just for the two invoke operations. Their default
// initialisers let the other steps be written with the operation alone.
struct Step {
    Op op;
    QString reason = {};
    // An absent value means an invocation with no arguments at all, which is not the same as one
    // argument holding an empty text.
    std::optional<QString> arg = {};
};

Step invoke(const QString& reason, std::optional<QString> arg = std::nullopt) {
    return {Op::Invoke, reason, std::move(arg)};
}
// From a cold start, or while a pop is pending, this reason launches inside the call. When a mode
// is already running, as after kStandard, the launch view is popped first and the launch follows
// after "~".
Step openUrl(std::optional<QString> arg = std::nullopt) {
    return invoke("openUrl", std::move(arg));
}
const Step kStandard = invoke("standard");
const Step kActivate{Op::Activate};
const Step kActivateTimeOut{Op::ActivateTimeOut};
const Step kDeactivate{Op::Deactivate};
const Step kDeactivateTimeOut{Op::DeactivateTimeOut};
const Step kEndScreen{Op::EndScreen};
const Step kSettle{Op::Settle};

const QString Q1 = "boot_mode=1&hash=p";
const QString Q2 = "boot_mode=2&aud_hash=a";
// Selects neither room core: the journal gets RELEASE and CLOSE for it, but no invoke entry.
const QString Q3 = "boot_mode=3";
const QString PUB_Q1 = "pub.invoke(boot_mode=1,hash=p)";
// The parameters are journaled in key order, not in query order, so aud_hash comes before
// boot_mode although Q2 has them the other way round.
const QString AUD_Q2 = "aud.invoke(aud_hash=a,boot_mode=2)";
const QString APP = "app.invoke";
const QString RELEASE = "rooms.releaseRuns";
const QString CLOSE = "app.closeProcess";
// Written by the launch view's own signal and not by the gateway, which lets a case see the pop
// and the core calls in one sequence.
const QString POPPED = "launchView.removed";
const QString SETTLED = "~";

// The last four fields are the state expected after the final step; the journal covers the steps
// from first to last.
struct Case {
    const char* name;
    std::vector<Step> steps;
    QStringList journal;
    // Stays "none" until something is launched, then reads "app" or "web".
    QString bootType;
    // Can lag behind the latest launch. After Q2 and then Q3 it is still 2, because boot mode 3
    // leaves it alone, and an app boot that follows a room with mode 1 still shows 1.
    int bootMode;
    // The query kept for a later relaunch without an argument. A time-out event empties it, even
    // when no room core runs, and so does an app boot; plain activate and deactivate keep it.
    std::optional<QString> invokeArgs;
    // False just in the case where nothing was launched. It is true even after launches that start
    // no room core, such as Q3.
    bool isChatting;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ApplicationInvocation : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Clears what an earlier test left in the singleton, before the new gateway goes in.
        app->reset();
        // The gateway keeps a reference to the journal and compares navigators by address, so both
        // have to be this fixture's members.
        app->setCoreGateway(std::make_unique<RecordingCoreGateway>(journal, &navigator));
        navigator.resize(360, 640);
        launchView = new ui::View;
        // The connection has no context object, so it lasts as long as the view. The lambda writes
        // to the journal, which is declared before the navigator and is therefore destroyed after
        // it.
        QObject::connect(launchView, &ui::View::removeFromNavigator, [this] { journal << POPPED; });
        navigator.pushView(launchView);
        // Gives the event loop a turn after the push, so the first step starts from a launch view
        // that is in place and not from a transition under way.
        QTest::qWait(10);
    }
    // Runs while the journal and the navigator still exist; the singleton lives on after both are
    // destroyed.
    void TearDown() override { app->reset(); }

    void run(const Step& step) {
        switch (step.op) {
            case Op::Invoke:
                return app->invoke(invocation(step), &navigator);
            // Passes null on purpose. Application has to fall back on the navigator from an
            // earlier invocation, and the gateway would add a tag to the entry if another one
            // arrived.
            case Op::InvokeWithoutNavigator:
                return app->invoke(invocation(step), nullptr);
            case Op::Activate:
                return app->activate(&navigator);
            case Op::ActivateTimeOut:
                return app->activateTimeOut(&navigator);
            case Op::Deactivate:
                return app->deactivate(&navigator);
            case Op::DeactivateTimeOut:
                return app->deactivateTimeOut(&navigator);
            // Ends the room session through RoomLaunchState without calling Application directly.
            // After Q1 and this step, a plain "standard" is expected to boot the app: RELEASE,
            // APP.
            case Op::EndScreen:
                room::RoomLaunchState::reset();
                return;
            case Op::Settle:
                // Written before the wait, so whatever the event loop triggers lands behind it.
                // For a "login" with Q1 this gives POPPED, "~", RELEASE, CLOSE, PUB_Q1: the pop is
                // immediate, the launch is not.
                journal << SETTLED;
                QTest::qWait(10);
                return;
        }
    }
    static Invocation invocation(const Step& step) {
        return {step.arg ? QStringList{*step.arg} : QStringList{}, step.reason};
    }

    Application* app = Application::getInstance();
    QStringList journal;
    ui::ViewNavigator navigator;
    // Becomes null by itself if the view is destroyed, so it can't dangle after a pop.
    QPointer<ui::View> launchView;
};

// The journal is compared as a whole, so an extra, missing or misplaced call fails the case just
// as a wrong one does. A dropped event shows as the absence of an entry.
TEST_P(ApplicationInvocation, LaunchesTheRightCoreAndForwardsItsEvents) {
    const Case& c = GetParam();
    for (const Step& step : c.steps) {
        run(step);
    }
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(Application::bootType, c.bootType);
    EXPECT_EQ(Application::bootMode, c.bootMode);
    EXPECT_EQ(app->invokeArgs, c.invokeArgs);
    EXPECT_EQ(app->isChatting, c.isChatting);
}

// Launches "at once" show as journal entries before any "~".
INSTANTIATE_TEST_SUITE_P(
    Rules, ApplicationInvocation,
    testing::Values(
        Case{
            "cold_standard_is_app_boot", {kStandard}, {RELEASE, APP}, "app", 0, std::nullopt, true},
        Case{"cold_open_url_launches_room_at_once",
             {openUrl(Q1)},
             {RELEASE, CLOSE, PUB_Q1},
             "web",
             1,
             Q1,
             true},
        Case{"cold_other_reason_pops_then_launches",
             {invoke("login", Q1), kSettle},
             {POPPED, SETTLED, RELEASE, CLOSE, PUB_Q1},
             "web",
             1,
             Q1,
             true},
        Case{"cold_standard_with_new_argument_is_web_boot",
             {invoke("standard", Q2), kSettle},
             {POPPED, SETTLED, RELEASE, CLOSE, AUD_Q2},
             "web",
             2,
             Q2,
             true},
        Case{"app_mode_ignores_standard",
             {kStandard, invoke("standard", Q1), kSettle},
             {RELEASE, APP, SETTLED},
             "app",
             0,
             std::nullopt,
             true},
        Case{"app_mode_relaunches_by_url",
             {kStandard, openUrl(Q1), kSettle},
             {RELEASE, APP, POPPED, SETTLED, RELEASE, CLOSE, PUB_Q1},
             "web",
             1,
             Q1,
             true},
        Case{"room_relaunch_without_argument_keeps_query",
             {openUrl(Q1), invoke("login"), kSettle},
             {RELEASE, CLOSE, PUB_Q1, POPPED, SETTLED, RELEASE, CLOSE, PUB_Q1},
             "web",
             1,
             Q1,
             true},
        Case{"boot_mode_3_starts_nothing_and_keeps_boot_mode",
             {openUrl(Q2), kEndScreen, openUrl(Q3), kStandard},
             {RELEASE, CLOSE, AUD_Q2, RELEASE, CLOSE},
             "web",
             2,
             Q3,
             true},
        Case{"boot_mode_01_selects_publisher",
             {openUrl("boot_mode=01")},
             {RELEASE, CLOSE, "pub.invoke(boot_mode=01)"},
             "web",
             1,
             "boot_mode=01",
             true},
        Case{"query_with_a_piece_without_equals_starts_no_room",
             {openUrl("boot_mode=1&hash")},
             {RELEASE, CLOSE},
             "web",
             0,
             "boot_mode=1&hash",
             true},
        Case{"role_switch_releases_the_rooms_before_the_new_launch",
             {openUrl(Q1), invoke("login", Q2), kSettle},
             {RELEASE, CLOSE, PUB_Q1, POPPED, SETTLED, RELEASE, CLOSE, AUD_Q2},
             "web",
             2,
             Q2,
             true},
        Case{"open_url_without_argument_starts_no_room",
             {openUrl()},
             {RELEASE, CLOSE},
             "web",
             0,
             std::nullopt,
             true},
        Case{"open_url_in_pop_gap_launches_at_once_and_pending_launch_does_nothing",
             {invoke("login", Q1), openUrl(Q2), kSettle},
             {POPPED, RELEASE, CLOSE, AUD_Q2, SETTLED},
             "web",
             2,
             Q2,
             true},
        Case{"open_url_in_relaunch_gap_launches_at_once",
             {openUrl(Q1), invoke("login"), openUrl(Q2), kSettle},
             {RELEASE, CLOSE, PUB_Q1, POPPED, RELEASE, CLOSE, AUD_Q2, SETTLED},
             "web",
             2,
             Q2,
             true},
        Case{"same_argument_in_relaunch_gap_is_app_boot",
             {openUrl(Q1), invoke("login"), invoke("login", Q1), kSettle},
             {RELEASE, CLOSE, PUB_Q1, POPPED, RELEASE, APP, SETTLED},
             "app",
             1,
             std::nullopt,
             true},
        Case{"events_before_any_launch_are_dropped",
             {kActivate, kDeactivate, kActivateTimeOut, kDeactivateTimeOut},
             {},
             "none",
             0,
             std::nullopt,
             false},
        Case{"events_while_relaunch_pending_are_dropped",
             {openUrl(Q1), invoke("login"), kActivate, kDeactivateTimeOut, kSettle, kDeactivate},
             {RELEASE, CLOSE, PUB_Q1, POPPED, SETTLED, RELEASE, CLOSE, PUB_Q1, "pub.deactivate"},
             "web",
             1,
             Q1,
             true},
        Case{"app_mode_gets_every_event",
             {kStandard, kActivate, kDeactivate, kDeactivateTimeOut, kActivateTimeOut},
             {RELEASE, APP, "app.activate", "app.deactivate", "app.deactivateTimeOut",
              "app.activateTimeOut"},
             "app",
             0,
             std::nullopt,
             true},
        Case{"room_plain_events_keep_query",
             {openUrl(Q2), kDeactivate, kActivate},
             {RELEASE, CLOSE, AUD_Q2, "aud.deactivate", "aud.activate"},
             "web",
             2,
             Q2,
             true},
        Case{"room_time_out_clears_query_so_relaunch_starts_no_room",
             {openUrl(Q1), kDeactivate, kDeactivateTimeOut, invoke("login"), kSettle},
             {RELEASE, CLOSE, PUB_Q1, "pub.deactivate", "pub.deactivateTimeOut", POPPED, SETTLED,
              RELEASE, CLOSE},
             "web",
             1,
             std::nullopt,
             true},
        Case{"activate_time_out_clears_query_too",
             {openUrl(Q2), kActivateTimeOut},
             {RELEASE, CLOSE, AUD_Q2, "aud.activateTimeOut"},
             "web",
             2,
             std::nullopt,
             true},
        Case{"time_out_without_room_core_still_clears_query",
             {openUrl(Q3), kDeactivateTimeOut},
             {RELEASE, CLOSE},
             "web",
             0,
             std::nullopt,
             true},
        Case{"plain_reopen_after_room_end_screen_is_app_boot",
             {openUrl(Q1), kEndScreen, kStandard, kSettle},
             {RELEASE, CLOSE, PUB_Q1, RELEASE, APP, SETTLED},
             "app",
             1,
             std::nullopt,
             true},
        Case{"invocation_without_navigator_uses_the_stored_one",
             {openUrl(Q1), Step{Op::InvokeWithoutNavigator, "login", Q2}, kSettle},
             {RELEASE, CLOSE, PUB_Q1, POPPED, SETTLED, RELEASE, CLOSE, AUD_Q2},
             "web",
             2,
             Q2,
             true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// With a navigator, "login" from a cold start waits for the pop. Here there is none, so the launch
// has to be complete when invoke returns, and the check runs without giving the event loop a turn.
TEST(ApplicationWithoutNavigator, RelaunchFollowsAtOnceWhenThereIsNothingToPop) {
    Application* app = Application::getInstance();
    app->reset();
    QStringList journal;
    // Null is the expected navigator here, so a null handed over gets no "[other navigator]" tag.
    app->setCoreGateway(std::make_unique<RecordingCoreGateway>(journal, nullptr));
    app->invoke({{Q1}, "login"}, nullptr);
    EXPECT_EQ(journal, QStringList({RELEASE, CLOSE, PUB_Q1}));
    // The gateway refers to the local journal, so the singleton is reset before that goes out of
    // scope. The check above is an EXPECT, so a failure still reaches this line.
    app->reset();
}

}  // namespace
