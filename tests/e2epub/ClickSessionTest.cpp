/*
 * Plays performer sessions by tapping the real controls while the dev server acts as the room and
 * the viewer. One test walks from preparation to the end screen, one covers a viewer whose camera
 * was already on, and a parameterized one runs the server's countdown. What is seen on screen is
 * compared with the calls recorded at the room and with the notifications in the journal. The
 * steps of a session are shared fixture helpers that have to run in order: waiting first, then the
 * two-shot, then the exit.
 */
#include <QLabel>
#include <QTest>

#include "PubClickSessionTest.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/view/component/subview/Pub_MosaicMaskView.h"
#include "room/view/popup/RoomPopup.h"

namespace {

// The third line carries tags and an ampersand, and is expected on screen exactly as typed, not
// rendered as markup.
const QStringList kComments{QStringLiteral("こんばんは！"), QStringLiteral("映像きれいです"),
                            QStringLiteral("<b>太字</b> & 絵文字")};

// Asks the room server for its open connections, where member type 1 is the performer, so the
// answer does not depend on what the app believes.
bool performerConnected(DevserverProcess& dev) {
    for (const QJsonValue& connection : dev.roomConnections()) {
        if (connection["member_type"].toInt() == 1) return true;
    }
    return false;
}

// Builds the text expected on screen by putting the speaker in front: "こんばんは！" becomes "partner
// 1：こんばんは！".
QStringList spoken(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) out.append(QStringLiteral("partner 1：") + line);
    return out;
}

// The whole performer's session, from the launch to the end screen, by taps only.
TEST_F(PubClickSessionTest, WholeSessionFromPreparationToTheEndScreen) {
    // An ASSERT inside a helper returns from that helper alone. The wrapper ends the test as well,
    // so later steps do not run on a half-built session.
    ASSERT_NO_FATAL_FAILURE(clickToWaiting());

    ASSERT_NO_FATAL_FAILURE(moveIntoTwoShot(QJsonArray::fromStringList(kComments)));
    shot("two_shot");

    // The viewer's comments come as balloons; the toggle shows the history instead.
    ASSERT_TRUE(waitForTexts("Pub_ChatLogPopupArea", spoken(kComments)))
        << shownTexts(control("Pub_ChatLogPopupArea")).join('|').toStdString();
    // Balloons and history exclude each other; after the toggle the opposite check is made.
    EXPECT_EQ(shown("Pub_ChatLogRecord"), nullptr);
    shot("comment_balloons");
    ASSERT_TRUE(popups.tap("Pub_TextChatButton"));
    ASSERT_TRUE(waitForTexts("Pub_ChatLogRecord", spoken(kComments)));
    EXPECT_EQ(shown("Pub_ChatLogPopupArea"), nullptr);
    shot("comment_history");

    // The mosaic: the mask covers the viewer's picture at the default level, which is stored.
    QWidget* mainVideo = control("main_video");
    // The middle of the picture, where nothing else is laid over it.
    const auto middle = [&] {
        // The picture is grabbed anew at each call, so the same lambda serves before and after
        // masking. The band starts at 35 percent of the height and is a quarter high: of 640 rows
        // it takes 224 to 383.
        const QImage whole = picture(mainVideo);
        return whole.copy(0, whole.height() * 35 / 100, whole.width(), whole.height() / 4);
    };
    // This has to be measured before the button is tapped, as it is the reference for the masked
    // picture.
    const double before = saturation(middle());
    ASSERT_TRUE(popups.tap("mosaic_button"));
    auto* mask = qobject_cast<Pub_MosaicMaskView*>(control("mosaic_mask"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->geometry(), mainVideo->geometry());
    // The view holds the level as a fraction and the store as a percentage, so 0.8 here and 80
    // below are the same default.
    EXPECT_DOUBLE_EQ(mask->maskAlpha(), 0.8);
    ASSERT_NE(control("mosaic_level_slider"), nullptr);
    const double masked = saturation(middle());
    // The mask is judged by its effect: the band must lose more than half of its colour
    // saturation.
    EXPECT_LT(masked, before * 0.5) << before << " " << masked;
    EXPECT_EQ(core->retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME)->getMosaicLevel(), 80);
    shot("mosaic");

    // An administrator's alert is tapped away.
    ASSERT_TRUE(dev.roomControl("push", {{"name", "getAdminAlertComment"},
                                         {"args", QJsonArray{QJsonObject{{"comment", "運営からのお知らせ"},
                                                                         {"sound_flg", 1}}}}}));
    room::RoomPopup* alert = popups.waitFor("Pub_AdminAlertDialog", kWaitMs);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(shownTexts(alert).contains("運営からのお知らせ"));
    shot("admin_alert");
    // The tap goes to the middle of the popup, not to a named button.
    QTest::mouseClick(alert, Qt::LeftButton, {}, alert->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popups.find("Pub_AdminAlertDialog"); }, kWaitMs));

    ASSERT_NO_FATAL_FAILURE(clickExit());
    ASSERT_TRUE(waitForEndScreen());
    shot("end_screen");
    ASSERT_TRUE(waitForRoomCall("requestOfflineClient"));
    const QStringList calls = roomCallNames();
    const auto endAt = calls.indexOf("requestEndChat");
    // indexOf gives -1 for a call that was not made. With this one known to be present, each later
    // check needs a higher index, so the chain proves both the order and the presence of all three
    // calls.
    ASSERT_GE(endAt, 0);
    EXPECT_LT(endAt, calls.indexOf("requestDelClient"));
    EXPECT_LT(calls.indexOf("requestDelClient"), calls.indexOf("requestOfflineClient"));
    EXPECT_EQ(firstRecord("requestOfflineClient")["room_user_hash"], roomUserHash());
    // The connection may close a little after the last call, so the server's list is polled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !performerConnected(dev); }, kWaitMs));

    ASSERT_TRUE(popups.tap("exit_btn"));
    EXPECT_EQ(fakeRuntime.quitCount(), 1);
}

// A viewer who picked its camera while peeping, before the move into the two-shot, sends no
// second report: its picture is uncovered from the start of the two-shot.
TEST_F(PubClickSessionTest, AViewerWhoseCameraWasOnBeforeTheMoveIsNotCovered) {
    shootsSteps = false;
    ASSERT_NO_FATAL_FAILURE(clickToWaiting());
    // The negative pick time asks for the camera ahead of the move; the journal order checked
    // below confirms that it came that way.
    ASSERT_TRUE(dev.roomControl("partner", {{"delay_ms", 1000}, {"camera_pick_ms", -1000}}));
    ASSERT_TRUE(waitFor(Pub_AppConst::MODEL_GET_MOVE_TWO_SHOT));
    const QStringList heard = journal->names();
    // A missing camera report would have index -1 and pass here; the count of 1 at the end of the
    // test rules that out.
    ASSERT_LT(heard.indexOf(Pub_AppConst::MODEL_GET_STATUS_CAMERA),
              heard.indexOf(Pub_AppConst::MODEL_GET_MOVE_TWO_SHOT));
    ASSERT_NO_FATAL_FAILURE(meetTheViewer());
    popups.shoot(QStringLiteral("pub_click_camera_on_before_the_move"));
    EXPECT_EQ(journal->count(Pub_AppConst::MODEL_GET_STATUS_CAMERA), 1);
}

// The server's left time during a two-shot, counted down on the bar once a second.
struct CountDownCase {
    const char* name;
    int disconnectFlg;
    const char* prefix;
    bool endsTheChat;
};

class CountDownByServerTest : public PubClickSessionTest,
                              public ::testing::WithParamInterface<CountDownCase> {};

// The fake clock drives the countdown, so three seconds pass without real waiting. Both cases see
// the same bar; the disconnect flag decides the prefix and whether zero ends the chat.
TEST_P(CountDownByServerTest, TheBarCountsToZeroAndEndsTheChatOnlyWhenAsked) {
    shootsSteps = false;
    const auto shootCase = [&](const char* step) {
        popups.shoot(QStringLiteral("pub_click_countdown_%1_%2").arg(GetParam().name, step));
    };
    ASSERT_NO_FATAL_FAILURE(clickToWaiting());
    ASSERT_NO_FATAL_FAILURE(moveIntoTwoShot());
    ASSERT_TRUE(dev.roomControl(
        "broadcast",
        {{"name", "getMarrigeInterviewEventLeftTime"},
         {"args", QJsonArray{QJsonObject{{"second", 3}, {"disconnect_flg", GetParam().disconnectFlg}}}}}));
    const QString prefixText = QString::fromUtf8(GetParam().prefix);
    // Each text is checked before the clock moves on: 3, 2 and 1 are seen in turn, and the third
    // advance brings the bar to zero, where it hides.
    for (int left = 3; left >= 1; --left) {
        ASSERT_TRUE(waitForTexts("Pub_CountDownView", {prefixText + QString::number(left) + "秒"}))
            << shownTexts(control("Pub_CountDownView")).join('|').toStdString();
        if (left == 3) shootCase("bar");
        clock.advance(1000);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown("Pub_CountDownView"); }, kWaitMs))
        << "the bar hides at zero";

    if (GetParam().endsTheChat) {
        ASSERT_TRUE(waitForEndScreen());
        shootCase("end_screen");
        EXPECT_TRUE(waitForRoomCall("requestEndChat"));
        // The countdown ends the chat with the same reason as an exit by the performer.
        EXPECT_EQ(journal->last(Pub_AppConst::VIEW_SAVE_END_REASON).value("reason"),
                  Pub_AppConst::REASON_EXIT_PUBLISHER);
        EXPECT_TRUE(waitForRoomCall("requestOfflineClient"));
    } else {
        // That something does not happen cannot be waited for, so an unwanted end gets 300 ms of
        // real time to show up before the checks.
        QTest::qWait(300);
        shootCase("goes_on");
        EXPECT_FALSE(roomCallNames().contains("requestEndChat"));
        EXPECT_NE(control("Pub_TwoShotHeaderGroup"), nullptr);
        EXPECT_TRUE(showsMovingPicture(control("main_video")));
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, CountDownByServerTest,
    ::testing::Values(CountDownCase{"disconnect", 1, "チャット終了まで：", true},
                      CountDownCase{"noDisconnect", 0, "イベント終了まで：", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
