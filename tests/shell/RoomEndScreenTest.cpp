/*
 * Takes the publisher and the audience room from launch to end screen with their real facades, and
 * checks that the session is over and the screen's controls send the right notifications.
 * Application launches the room from a query, the core is told to show its end view, and the test
 * waits for the view change and the state reset. It then swaps the exit commands for a listener
 * and clicks the controls. Both roles share one test body; the differences sit in the parameters.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_EndView.h"
#include "platform/ui/ViewNavigator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_EndView.h"
#include "shell/Application.h"
#include "support/ScreenShot.h"

using shell::Application;

namespace {

struct EndCase {
    QString query;
    // A function and not a pointer to the core, so getInstance() runs when the test asks for it
    // and not while the cases are being registered.
    mvc::Facade* (*core)();
    bool (*isEndView)(ui::View*);
    // The label differs by role: in the publisher's screen it asks for the same exit as the
    // button, in the audience's for "view_exit_to_top".
    QString labelAction;
    QString screen;
};

// Writes down what the end screen's controls ask for.
class ControlListener : public mvc::Mediator {
public:
    ControlListener() : Mediator("ControlListener") {}
    // The core delivers just the names listed here, so other notifications of the room don't end
    // up in the list of what was heard.
    QStringList listNotificationInterests() const override {
        return {RoomAppConst::VIEW_EXIT, "view_exit_to_top"};
    }
    void handleNotification(const mvc::Notification& n) override { heard.append(n.getName()); }
    QStringList heard;
};

class RoomEndScreenTest : public ::testing::TestWithParam<EndCase> {
protected:
    // The cores are kept by name beyond a test, so both are removed; otherwise the next case could
    // meet a core that still has this test's listener and lacks the removed commands.
    void TearDown() override {
        Application::getInstance()->reset();
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    }
    // The spy is created after the action that starts the transition, so this relies on the end
    // signal coming from the event loop. It waits up to 2 seconds.
    void settle() {
        QSignalSpy ended(&navigator, &ui::ViewNavigator::transitionEnd);
        ASSERT_TRUE(ended.wait(2000));
    }
    ui::ViewNavigator navigator;
};

// The end screen replaces every view and ends the launch state, so a plain reopening of the
// app afterwards is an app boot.
TEST_P(RoomEndScreenTest, EndScreenReplacesTheRoomAndEndsTheSession) {
    navigator.show();
    Application* app = Application::getInstance();
    app->reset();
    app->invoke({{GetParam().query}, "openUrl"}, &navigator);
    settle();
    ASSERT_TRUE(app->isChatting);
    ASSERT_EQ(navigator.length(), 1);

    GetParam().core()->sendNotification(RoomAppConst::VIEW_SHOW_END_VIEW);
    settle();
    // Still one view and not two: the end screen takes the room's place and is not stacked on top
    // of it.
    ASSERT_EQ(navigator.length(), 1);
    EXPECT_TRUE(GetParam().isEndView(navigator.activeView()));
    // The launch state may end a little after the transition does, so this polls for up to 2
    // seconds and leaves the verdict to the checks below.
    for (int i = 0; i < 200 && app->isChatting; ++i) {
        QTest::qWait(10);
    }
    EXPECT_FALSE(app->invokeArgs.has_value());
    EXPECT_FALSE(app->isChatting);

    // Commands for these names would quit or leave the app; only the asks are checked here.
    mvc::Facade* core = GetParam().core();
    // Has to happen before the clicks, because a command still registered would run along with the
    // listener.
    core->removeCommand(RoomAppConst::VIEW_EXIT);
    core->removeCommand("view_exit_to_top");
    auto listener = std::make_shared<ControlListener>();
    core->registerMediator(listener);
    auto* exit = navigator.activeView()->findChild<QWidget*>("exit_btn");
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_TRUE(ScreenShot::save(&navigator, GetParam().screen));
    QTest::mouseClick(exit, Qt::LeftButton, {}, exit->rect().center());
    auto* label = navigator.activeView()->findChild<QWidget*>("label");
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    // The button is clicked first and the label second, so the order counts. The publisher case
    // expects VIEW_EXIT twice, the audience case VIEW_EXIT and then "view_exit_to_top".
    EXPECT_EQ(listener->heard, QStringList({RoomAppConst::VIEW_EXIT, GetParam().labelAction}));
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RoomEndScreenTest,
    ::testing::Values(
        EndCase{"boot_mode=1&hash=p",
                []() -> mvc::Facade* { return Pub_ApplicationFacade::getInstance(); },
                [](ui::View* v) { return qobject_cast<Pub_EndView*>(v) != nullptr; },
                RoomAppConst::VIEW_EXIT, "pub_end_view"},
        EndCase{"boot_mode=2&aud_hash=a",
                []() -> mvc::Facade* { return Aud_ApplicationFacade::getInstance(); },
                [](ui::View* v) { return qobject_cast<Aud_EndView*>(v) != nullptr; },
                "view_exit_to_top", "aud_end_view"}));

}  // namespace
