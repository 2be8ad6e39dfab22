/*
 * Exercises single steps of a publisher session and their failures: exit, keep-alive, duplicate
 * login, the version gate, start-up and relaunch. Server replies are scripted before the step that
 * asks for them, then the session is driven by harness clicks and popup buttons. The journal shows
 * what the core decided and the server's records show what really went out. Where something must
 * not happen, a short real wait usually comes before the check, because the fake clock does not
 * move network traffic along.
 */
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "PubSessionTest.h"
#include "platform/media/MediaBackend.h"
#include "platform/ui/CrossFadeOverlay.h"
#include "pub/constant/Pub_AppConst.h"
#include "room/view/popup/RoomPopup.h"

using C = Pub_AppConst;

namespace {

// In preparation the room has not been joined, so the end request fails inside the core, yet the
// session still ends: devices off, disconnect, end view. The server must have seen no room call at
// all.
TEST_F(PubSessionTest, ExitWhilePreparingIsRefusedWithoutAnyServerCall) {
    prepare();
    closeExplanation();
    harness->clickExit();
    room::RoomPopup* confirm = popups.waitFor("Pub_ConfirmDialog");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->findChild<QLabel*>("msg")->text(), "準備モードを終了しますか？");
    ASSERT_TRUE(popups.click("Pub_ConfirmDialog", "yes_btn"));
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_END_VIEW));
    EXPECT_TRUE(journal->contains(C::CONTROLLER_FAILED_REQUEST_END_CHAT));
    EXPECT_TRUE(journal->contains(C::VIEW_DEVICE_OFF));
    EXPECT_TRUE(journal->contains(C::VIEW_DISCONNECT));
    media::MediaBackend& devices = media::MediaBackend::instance();
    // Goes through the cameras the backend lists, so one left running is caught whichever was in
    // use.
    for (int i = 0; i < devices.cameraNames().size(); ++i) EXPECT_FALSE(devices.camera(i)->isActive());
    QTest::qWait(200);
    EXPECT_TRUE(dev.roomCalls().isEmpty());
    EXPECT_EQ(requestsTo(kPhp + "get_wait_info.php").size(), 0);
}

TEST_F(PubSessionTest, RefusedExitLeavesTheWaitRunning) {
    prepare();
    startWaiting(C::PUBLISHER_MEET_OFF);
    harness->clickExit();
    ASSERT_TRUE(popups.click("Pub_ConfirmDialog", "no_btn"));
    // The refusal carries the state the session was in, here waiting, which shows that asking to
    // exit did not change it.
    EXPECT_EQ(journal->last(C::VIEW_REFUSE_CONFIRM_EXIT).value("stat").toInt(), C::PUBLISHER_STAT_WAIT);
    EXPECT_EQ(popups.find("Pub_ConfirmDialog"), nullptr);
    QTest::qWait(200);
    EXPECT_FALSE(roomCallNames().contains("requestEndChat"));
    EXPECT_FALSE(journal->contains(C::VIEW_REQUEST_END_CHAT));

    // Asking a second time shows that the refusal left the exit usable and the room connection
    // able to carry the end request.
    harness->clickExit();
    ASSERT_TRUE(popups.click("Pub_ConfirmDialog", "yes_btn"));
    ASSERT_TRUE(waitForRoomCall("requestEndChat"));
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_END_VIEW));
}

TEST_F(PubSessionTest, KeepAliveGoesOutEveryTwelveSecondsWhileWaiting) {
    prepare();
    startWaiting(C::PUBLISHER_MEET_OFF);
    // Stops one millisecond short of the interval. The next advance makes it 12000 and brings the
    // first call, and 12000 more, 24000 in total, brings the second.
    clock.advance(11999);
    // Real time, not fake: a call sent too early needs a moment to reach the server before its
    // absence means anything.
    QTest::qWait(100);
    EXPECT_TRUE(roomCallsNamed("requestPublisherUpdate").isEmpty());
    clock.advance(1);
    ASSERT_TRUE(waitForRoomCall("requestPublisherUpdate", 1));
    clock.advance(12000);
    ASSERT_TRUE(waitForRoomCall("requestPublisherUpdate", 2));
    // The calls are known to have arrived, so an empty result means the keep-alive carries no data
    // rather than that it is missing.
    EXPECT_TRUE(firstRecord("requestPublisherUpdate").isEmpty());
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));
}

TEST_F(PubSessionTest, DuplicateLoginIsToldAndNoConnectInfoIsAsked) {
    // The reply has to be scripted before the confirmation, which is what sets off the wait-info
    // request.
    ASSERT_TRUE(dev.script(kPhp + "get_wait_info.php", "ghost"));
    prepare();
    closeExplanation();
    harness->clickStartWait();
    confirmStartWait();
    room::RoomPopup* notice = popups.waitFor("Pub_NotifyDialog");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->findChild<QLabel*>("title_label")->text(), "重複ログイン");
    EXPECT_EQ(notice->findChild<QLabel*>("msg")->text(),
              "すでに入室しています。しばらく経ってから再度お試しください。");
    QTest::qWait(200);
    EXPECT_TRUE(requestsTo(kPhp + "get_connect_info.php").isEmpty());
    // The refusal comes from the web request, before the room is contacted, so there are no room
    // calls either.
    EXPECT_TRUE(dev.roomCalls().isEmpty());
    ASSERT_TRUE(popups.click("Pub_NotifyDialog", "close_btn"));
    EXPECT_EQ(popups.find("Pub_NotifyDialog"), nullptr);
}

TEST_F(PubSessionTest, TooOldAVersionStopsAtTheGateAndOpensTheStore) {
    ASSERT_TRUE(dev.script(kPhp + "get_prepare_info.php", "outdated"));
    launch();
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_NEED_UPDATE));
    EXPECT_TRUE(journal->contains(C::CONTROLLER_FAILED_CHECK_APP_VERSION));
    ASSERT_NE(popups.waitFor("Pub_NeedVersionUpDialog"), nullptr);
    // A timeout of 0 looks once: the header must already be there when the gate is up.
    EXPECT_NE(popups.widget("Pub_PrepareHeaderGroup", 0), nullptr) << "the header behind the gate";
    popups.shoot("pub_version_gate");
    ASSERT_TRUE(popups.click("Pub_NeedVersionUpDialog", "ok_btn"));
    ASSERT_EQ(fakeRuntime.openedUrls().size(), 1u);
    EXPECT_EQ(fakeRuntime.openedUrls()[0], QUrl(C::URL_STORE));
    QTest::qWait(200);
    // The settings file is not requested either, so the start-up really stopped at the gate and
    // did not run on behind it.
    EXPECT_TRUE(requestsTo("/sp/publisher/app/chat/xml/setting.xml").isEmpty());
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_EXPLANE_PREPARE_MODE));
}

// The prepare header stands in its slot from the start. While the start-up still runs its
// help button shows disabled and a tap sends nothing; preparation brings the explanation by
// itself and makes the button usable.
TEST_F(PubSessionTest, ThePrepareHeaderIsOnScreenFromTheStart) {
    // The reply is held back until release() is called below, which freezes the start-up at a
    // point where the header can be examined.
    ASSERT_TRUE(dev.script(kPhp + "get_prepare_info.php", "held"));
    launch();
    ASSERT_NE(popups.widget("Pub_PrepareHeaderGroup", kWaitMs), nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The overlay may be gone or merely hidden; either way it no longer covers the screen
            // that is about to be rendered.
            const auto* fade = navigator.findChild<ui::CrossFadeOverlay*>();
            return !fade || !fade->isVisible();
        },
        kWaitMs));
    popups.shoot("pub_start_up");
    // Confirms that the start-up is still held, since the checks on the disabled button mean
    // nothing once the reply is in.
    ASSERT_FALSE(journal->contains(C::MODEL_SUCCESS_GET_PREPARE_INFO));
    auto* help = navigator.findChild<QWidget*>("Pub_ExplanePreviewModeButton");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isEnabled());
    // Qt does not deliver mouse input to a disabled widget, so neither the click notification nor
    // the dialog may follow.
    QTest::mouseClick(help, Qt::LeftButton, {}, help->rect().center());
    EXPECT_FALSE(journal->contains(C::VIEW_CLICK_EXPLANE_PREPARE_MODE));
    EXPECT_EQ(popups.find("Pub_ExplanePreviewModeDialog"), nullptr);
    ASSERT_TRUE(dev.release());
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_EXPLANE_PREPARE_MODE));
    EXPECT_TRUE(help->isEnabled());
    QTest::qWait(100);
    // The short wait before this would let a second showing through; exactly one means that the
    // earlier tap was not queued and replayed.
    EXPECT_EQ(journal->count(C::VIEW_SHOW_EXPLANE_PREPARE_MODE), 1);
    closeExplanation();
    EXPECT_EQ(journal->count(C::VIEW_SHOW_SOUND_DEVICE_SETTING), 1);
    EXPECT_EQ(popups.find("Pub_ExplanePreviewModeDialog"), nullptr);
}

// A failed step tells the performer which one and leaves the session where it was, so the
// same step can be tried again and then goes on.
struct StepCase {
    // Used as the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must be unique among the cases.
    const char* name;
    const char* path;
    const char* mode;
    // The notification that starts the step. The failure notice must report this same name, and
    // the settings case sends it again to retry.
    const char* step;
};

class StepFailureTest : public PubSessionTest, public ::testing::WithParamInterface<StepCase> {};

// The same steps serve two kinds of failure. The settings file fails during launch, before the
// explanation appears, while the other two requests fail after the start-wait confirmation. The
// branches on settings therefore decide both how the failure is reached and how the retry begins.
TEST_P(StepFailureTest, ThePerformerIsToldAndCanTryAgain) {
    const QString path = GetParam().path;
    ASSERT_TRUE(dev.script(path, GetParam().mode));
    const bool settings = QString(GetParam().step) == C::VIEW_GET_DEVICE_SETTING;
    launch();
    if (!settings) {
        ASSERT_TRUE(waitFor(C::VIEW_SHOW_EXPLANE_PREPARE_MODE));
        closeExplanation();
        harness->clickStartWait();
        confirmStartWait();
    }
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_STEP_FAILED)) << journal->names().join(' ').toStdString();
    const QVariantMap told = journal->last(C::VIEW_SHOW_STEP_FAILED);
    room::RoomPopup* notice = popups.waitFor("Pub_NotifyDialog");
    ASSERT_NE(notice, nullptr);
    // The texts on screen are compared with the notification's own body, so the test holds
    // whatever the wording; the message is checked below not to be empty.
    EXPECT_EQ(notice->findChild<QLabel*>("title_label")->text(), told.value("title").toString());
    EXPECT_EQ(notice->findChild<QLabel*>("msg")->text(), told.value("message").toString());
    ASSERT_TRUE(popups.click("Pub_NotifyDialog", "close_btn"));
    EXPECT_EQ(told.value("step").toString(), GetParam().step);
    EXPECT_FALSE(told.value("message").toString().isEmpty());
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));
    // The three steps come before the room connection, so a failure in any of them must leave the
    // room server untouched.
    EXPECT_TRUE(dev.roomCalls().isEmpty());

    ASSERT_TRUE(dev.script(path, "success"));
    if (settings) {
        // Nothing on screen repeats the settings step here, so the reported step name is sent as a
        // notification. This works only because the failure reports the notification's exact name.
        core->sendNotification(told.value("step").toString());
        ASSERT_TRUE(waitFor(C::VIEW_SHOW_EXPLANE_PREPARE_MODE));
        // Shows that the settings from the second, well-formed reply reached the camera.
        EXPECT_EQ(media::MediaBackend::instance().camera(0)->width(), 640);
        closeExplanation();
    }
    harness->clickStartWait();
    confirmStartWait();
    ASSERT_TRUE(waitFor(C::VIEW_ATTACH_MIC_TO_STREAM)) << journal->names().join(' ').toStdString();
    // One failed request and one retry. A count of 3 would mean that a step had been repeated
    // unasked.
    EXPECT_EQ(requestsTo(path).size(), 2);
    EXPECT_EQ(dev.roomConnections().size(), 1);
}

// The names combine into Steps/StepFailureTest.ThePerformerIsToldAndCanTryAgain/waitInfo and the
// like, which a test filter can select.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepFailureTest,
    ::testing::Values(StepCase{"settingsFile", "/sp/publisher/app/chat/xml/setting.xml", "malformed",
                               "view_get_device_setting"},
                      StepCase{"waitInfo", "/sp/publisher/app/chat/php/get_wait_info.php", "failed",
                               "view_get_wait_info"},
                      StepCase{"connectInfo", "/sp/publisher/app/chat/php/get_connect_info.php",
                               "failed", "view_get_connect_info"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PubSessionTest, RelaunchReleasesTheRunningSessionAndStartsAnew) {
    prepare();
    startWaiting(C::PUBLISHER_MEET_OFF);
    ASSERT_EQ(dev.roomConnections().size(), 1);
    // The server keeps its call records across the relaunch, so the count is taken now and
    // compared as connects + 1 at the end.
    const int connects = int(roomCallsNamed("connect").size());
    harness->clickExit();
    ASSERT_NE(popups.waitFor("Pub_ConfirmDialog"), nullptr);
    // Cleared before the screens are popped, so whatever the old run sends while it is being
    // released is still recorded and the absence checks below cover it.
    journal->entries.clear();

    // As the shell relaunches: the running screens go first, the launch follows their pop.
    QSignalSpy popped(&navigator, &ui::ViewNavigator::transitionEnd);
    navigator.popAll();
    // The spy exists before popAll, and the launch waits for the transition to end, so the new run
    // does not start among the old screens.
    ASSERT_TRUE(popped.wait(kWaitMs));
    launch();
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_EXPLANE_PREPARE_MODE)) << journal->names().join(' ').toStdString();
    // The server sees the old connection close only after a delay, so this polls instead of
    // checking once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs));
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));
    EXPECT_FALSE(journal->contains(C::MODEL_FAILED_CONNECT_SERVER));
    // The new run is only preparing, so any timer still running would belong to the old one, such
    // as its keep-alive.
    EXPECT_EQ(clock.runningTimers(), 0);
    // The last run's exit confirmation went with it, without an answer.
    EXPECT_EQ(popups.find("Pub_ConfirmDialog"), nullptr);
    EXPECT_FALSE(journal->contains(C::VIEW_ACCEPT_CONFIRM_EXIT));
    EXPECT_FALSE(journal->contains(C::VIEW_REFUSE_CONFIRM_EXIT));

    startWaiting(C::PUBLISHER_MEET_OFF);
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_ALREADY_LOGGED_IN));
    EXPECT_EQ(roomCallsNamed("connect").size(), connects + 1);
    EXPECT_EQ(dev.roomConnections().size(), 1);
    // One request per launch, which shows that the second launch went through the start-up again
    // instead of resuming the old run.
    EXPECT_EQ(requestsTo(kPhp + "get_prepare_info.php").size(), 2);
}

}  // namespace
