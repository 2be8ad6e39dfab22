#include <QTest>

#include "PubClickSessionTest.h"
#include "platform/runtime/QtTimerFactory.h"
#include "platform/runtime/RuntimeServices.h"
#include "room/view/popup/RoomPopup.h"
#include "shell/Application.h"
#include "shell/Pelivo.h"

namespace {

// The demo as the run script starts it: the stand-in with --demo, and the app's own window
// opened by the launch URL, on real timers. Only the stand-in's port differs from the script's.
class DemoSessionTest : public PubClickSessionTest {
protected:
    void SetUp() override {
        PubClickSessionTest::SetUp();
        dev.stop();
        ASSERT_TRUE(dev.start({QStringLiteral("--demo")}));
        runtime::RuntimeServices::install(&fakeRuntime, &timers);
        shell::Application::getInstance()->reset();
        shootsSteps = false;
        navigator.hide();
    }
    void TearDown() override {
        window.reset();
        shell::Application::getInstance()->reset();
        PubClickSessionTest::TearDown();
    }

    void launchSession() override {
        fakeRuntime.raise(
            {{QStringLiteral("boot_mode=1&url=%1&hash=demo-performer").arg(dev.siteRoot())},
             QStringLiteral("openUrl")});
        window = std::make_unique<shell::Pelivo>(fakeRuntime, timers);
        window->show();
        clicker = std::make_unique<PopupClicker>(window.get());
    }
    const PopupClicker& screen() const override { return *clicker; }
    ui::ViewNavigator* screenNavigator() override { return window->navigator(); }

    void shootDemo(const char* step) const {
        clicker->shoot(QStringLiteral("pub_demo_%1").arg(QLatin1String(step)));
    }

    runtime::QtTimerFactory timers;
    std::unique_ptr<shell::Pelivo> window;
    std::unique_ptr<PopupClicker> clicker;
};

// Everything a person does in the demo, by taps: the viewer comes by itself, talks and writes,
// the service's alert comes, and the performer leaves.
TEST_F(DemoSessionTest, TheDemoViewerJoinsTalksAndWritesUntilThePerformerLeaves) {
    ASSERT_NO_FATAL_FAILURE(clickToWaiting());
    EXPECT_EQ(window->size(), QSize(540, 960));
    ASSERT_NO_FATAL_FAILURE(meetTheViewer());
    shootDemo("two_shot");

    // Balloons live three seconds; the history keeps every line.
    const QString first = QStringLiteral("partner 1：こんばんは！はじめまして。");
    ASSERT_TRUE(waitForTexts("Pub_ChatLogPopupArea", {first}));
    shootDemo("comment_balloon");
    ASSERT_TRUE(screen().tap("Pub_TextChatButton"));
    ASSERT_TRUE(waitForTexts("Pub_ChatLogRecord",
                             {first, QStringLiteral("partner 1：映像きれいに見えてますよ。"),
                              QStringLiteral("partner 1：今日はお仕事帰りですか？"),
                              QStringLiteral("partner 1：また来ますね、おやすみなさい。")}))
        << shownTexts(control("Pub_ChatLogRecord")).join('|').toStdString();
    EXPECT_EQ(shown("Pub_ChatLogPopupArea"), nullptr);
    shootDemo("comment_history");
    // One viewer, however often the performer asks for its publish key.
    EXPECT_EQ(roomCallsNamed("requestPlayKey").size(), 1);
    int viewers = 0;
    for (const QJsonValue& connection : dev.roomConnections()) {
        viewers += connection["member_type"].toInt() == 2 ? 1 : 0;
    }
    EXPECT_EQ(viewers, 1);

    room::RoomPopup* alert = screen().waitFor("Pub_AdminAlertDialog", kWaitMs);
    ASSERT_NE(alert, nullptr);
    shootDemo("admin_alert");
    QTest::mouseClick(alert, Qt::LeftButton, {}, alert->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen().find("Pub_AdminAlertDialog"); }, kWaitMs));
    EXPECT_TRUE(showsMovingPicture(control("main_video")));

    ASSERT_NO_FATAL_FAILURE(clickExit());
    ASSERT_TRUE(waitForEndScreen());
    EXPECT_TRUE(waitForRoomCall("requestOfflineClient"));
    shootDemo("end_screen");
}

}  // namespace
