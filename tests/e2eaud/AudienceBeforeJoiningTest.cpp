/*
 * Runs a table of viewer actions through one parameterized test, with the join held up at either
 * of two points. A round scripts the delay, launches the viewer, waits until the controls are
 * shown and the delayed request has gone out, and only then performs the action. It checks that
 * nothing beyond the join's own calls reached the room, then waits out the delay and checks that
 * joining and publishing succeed. The order matters: an action performed too early finds no
 * controls, and one performed too late tests an ordinary joined viewer.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <functional>

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "mvc/Facade.h"
#include "platform/runtime/RuntimeServices.h"
#include "support/TurnableDesktopRuntime.h"
#include "support/WindowTaps.h"

namespace {

using A = Aud_AppConst;

// Long enough for the taps to land before the held-back answer, also under the sanitizers.
constexpr int kHoldMs = 6000;

// What the stand-in holds back while the viewer's controls are tapped.
enum class Hold { ConnectInfo, OwnRecord };

// Declared ahead because the two types need each other: a trigger's function takes the fixture,
// and the fixture takes a trigger as its parameter.
class AudienceBeforeJoiningTest;

// One row of the table. The label becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct Trigger {
    const char* label;
    std::function<void(AudienceBeforeJoiningTest&)> run;
};

// A two-shot viewer's controls, popups and device events, each used while the room has not yet
// taken the viewer in: before the connect info has come, or connected but before the viewer's
// own add-client record. Nothing of it may reach the room server or end the session; once the
// held-back answer comes the viewer joins, is moved into the two-shot and goes out on camera
// and microphone, and the room then hears the viewer's camera info and microphone.
class AudienceBeforeJoiningTest : public AudienceSessionFixture,
                                  public ::testing::WithParamInterface<std::tuple<Trigger, Hold>> {
public:
    void SetUp() override {
        AudienceSessionFixture::SetUp();
        // Puts in a desktop whose orientation the triggers can turn; the navigator becomes its
        // stage and exists once the base is set up.
        runtime::RuntimeServices::install(&desktop, nullptr);
        desktop.setStage(&navigator);
    }
    void TearDown() override {
        AudienceSessionFixture::TearDown();
        // The stage is taken away only after the base has torn down, so the desktop still has it
        // during that work.
        desktop.setStage(nullptr);
    }

    // Null when the active view is of another type or there is none, so a non-null result also
    // tells that the room screen is showing.
    Aud_ChatView* screen() const { return qobject_cast<Aud_ChatView*>(navigator.activeView()); }

    static void tapAt(QWidget* widget, const QPoint& offset = {}) {
        WindowTaps::tapAt(widget, offset);
    }
    QWidget* anyWidget(const QString& name) const {
        return WindowTaps::shownNamed(navigator.window(), name);
    }
    void tapNamed(const QString& name) { tapAt(anyWidget(name)); }

    // Opens the video-setting popup, runs inside, closes it again.
    void inVideoSetting(const std::function<void()>& inside) {
        tapNamed("Aud_VideoSettingButton");
        // If the popup does not appear, the helper returns here and `inside` is not run.
        ASSERT_TRUE(popups.waitFor("Aud_VideoSettingDialog"));
        inside();
        // Lets the taps take effect first, since one of them may close the popup; it is closed
        // here only if it is still open.
        QCoreApplication::processEvents();
        if (popups.find("Aud_VideoSettingDialog"))
            popups.click("Aud_VideoSettingDialog", "close_btn");
    }

    // Public, like the helpers, because the table's lambdas stand outside the class and use it
    // directly.
    TurnableDesktopRuntime desktop;
};

const Trigger kTriggers[] = {
    {"directionLandscape",
     [](AudienceBeforeJoiningTest& t) {
         t.inVideoSetting([&] { t.tapNamed("btn_video_landscape"); });
     }},
    {"directionLandscapeThenPortrait",
     [](AudienceBeforeJoiningTest& t) {
         t.inVideoSetting([&] {
             t.tapNamed("btn_video_landscape");
             t.tapNamed("btn_video_portrait");
         });
     }},
    {"directionAutoThenDeviceTurns",
     [](AudienceBeforeJoiningTest& t) {
         // Automatic direction is chosen before the device turns, so the turn is one the viewer is
         // meant to follow.
         t.inVideoSetting([&] { t.tapNamed("btn_video_auto"); });
         t.desktop.turnDevice(runtime::ScreenOrientation::RotatedLeft);
     }},
    {"deviceTurnsWhileFollowingIt",
     [](AudienceBeforeJoiningTest& t) {
         // Following is switched on at the runtime itself, without the popup, and the device turns
         // away and back again.
         t.desktop.setAutoOrients(true);
         t.desktop.turnDevice(runtime::ScreenOrientation::RotatedRight);
         t.desktop.turnDevice(runtime::ScreenOrientation::Default);
     }},
    {"windowResizedAcrossItsShape",
     [](AudienceBeforeJoiningTest& t) {
         // Swapping width and height changes the window's shape, for example from 400 by 800 to
         // 800 by 400. The short wait lets the resize be handled.
         t.navigator.resize(t.navigator.size().transposed());
         QTest::qWait(50);
     }},
    {"refreshMyVideo",
     [](AudienceBeforeJoiningTest& t) {
         t.inVideoSetting([&] { t.tapNamed("Aud_RefreshMyVideo"); });
     }},
    {"qualityToggles",
     [](AudienceBeforeJoiningTest& t) {
         t.inVideoSetting([&] {
             t.tapNamed("Aud_MyQualityButton");
             t.tapNamed("Aud_PartnerQualityButton");
         });
     }},
    {"microphone", [](AudienceBeforeJoiningTest& t) { t.tapNamed("Aud_MicButton"); }},
    {"cameraAndCameraList",
     [](AudienceBeforeJoiningTest& t) {
         t.tapNamed("Aud_CameraSettingButton");
         // The camera list is opened by the tap before, so its events are processed before its
         // rows are tapped.
         QCoreApplication::processEvents();
         t.tapNamed("cam_list_rows");
         t.tapNamed("my_video_rotate_btn");
     }},
    {"present",
     [](AudienceBeforeJoiningTest& t) {
         t.tapNamed("Aud_PresentButton");
         // The dialog is allowed not to open this early; in that case the tap on the button alone
         // is the trigger.
         if (t.popups.waitFor("Aud_PresentDialog", 2000)) {
             for (int i = 0; i < 3; ++i) t.tapNamed(QStringLiteral("btn%1").arg(i));
             QCoreApplication::processEvents();
             if (t.popups.find("Aud_PresentDialog"))
                 t.popups.click("Aud_PresentDialog", "close_btn");
         }
     }},
    {"backgroundAndBack",
     [](AudienceBeforeJoiningTest& t) {
         // Both signals come back to back, with no event processing between them.
         emit t.desktop.deactivated();
         emit t.desktop.activated();
     }},
};

TEST_P(AudienceBeforeJoiningTest, NothingReachesTheRoomAndTheViewerJoinsAndGoesOn) {
    const auto& [trigger, hold] = GetParam();
    ASSERT_TRUE(dev.roomControl("performer", {{"two_shot_delay_ms", 0}}));
    const QString connectInfo = QStringLiteral("/sp/audience/app/chat/php/get_connect_info.php");
    if (hold == Hold::ConnectInfo) {
        ASSERT_TRUE(dev.script(
            QJsonObject{{"path", connectInfo}, {"mode", "slow"}, {"delay_ms", kHoldMs}}));
    } else {
        // The viewer's own record, carrying the room hash by which the client can recognise itself
        // when the push arrives.
        const QJsonObject own{{"hash", "aud-hash"},
                              {"room_user_hash", kViewerRoomUser},
                              {"member_type", 2},
                              {"device_type", 3},
                              {"chat_mode", 4}};
        // The delay is set on the push, so the request goes out normally while the record that
        // completes the join stays away.
        ASSERT_TRUE(dev.roomControl("script",
                                    {{"call", "requestAddClient"},
                                     {"pushes", QJsonArray{QJsonObject{{"name", "getAddClient"},
                                                                       {"args", QJsonArray{own}},
                                                                       {"delay_ms", kHoldMs}}}}}));
    }
    launchAs(launchRecord({{"chat_mode", "4"}}));
    ASSERT_TRUE(waitForHeard(A::VIEW_SET_TWO_SHOT_MODE));
    // The controls must be on screen before a trigger can tap them; neither held-back answer may
    // be needed for that.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QWidget* mic = anyWidget("Aud_MicButton");
            QWidget* setting = anyWidget("Aud_VideoSettingButton");
            return screen() && mic && setting;
        },
        kWaitMs));
    if (hold == Hold::ConnectInfo) {
        // The delay runs from the request, so seeing exactly one request confirms that the hold
        // has begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(connectInfo).size() == 1; }, kWaitMs));
    } else {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return callNames().contains("requestAddClient"); }, kWaitMs));
    }

    trigger.run(*this);
    // Leaves time for a call caused by the trigger to reach the room before the calls are
    // examined.
    QTest::qWait(200);
    // Guards the checks that follow: if the taps took longer than the hold, the viewer may have
    // joined already and further calls would be legitimate. The round stops here instead of
    // blaming the trigger.
    ASSERT_EQ(journal->count(hold == Hold::ConnectInfo ? A::MODEL_SUCCESS_GET_CONNECT_INFO
                                                       : A::MODEL_GET_ADD_MY_CLIENT),
              0)
        << "the trigger came after the held-back answer";
    // The room's connects (the viewer's and the stand-in performer's) and the join's calls.
    const QStringList joining{"connect", "requestOnlineClient", "requestFunctionalActivity",
                              "requestNGWord", "requestAddClient"};
    // An allowed list is used, so an unexpected call of any name fails, not just those a trigger
    // is known to cause.
    for (const QString& call : callNames()) {
        EXPECT_TRUE(joining.contains(call))
            << call.toStdString() << " reached the room before the viewer was in it";
    }
    EXPECT_EQ(journal->count(A::MODEL_FAILED_CONNECT_SERVER), 0);
    ASSERT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);

    // The held-back answer comes: the viewer joins, is moved into the two-shot and goes out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return callNames().contains("requestStartChat"); },
                                kWaitMs + kHoldMs))
        << callNames().join(",").toStdString();
    const QList<QJsonObject> published = callsOf("requestPublishKey");
    // Exactly one publish: actions taken early, such as refreshing the video or changing its
    // direction, must not have queued up a second.
    ASSERT_EQ(published.size(), 1) << callNames().join(",").toStdString();
    EXPECT_EQ(published.front()["room_user_hash"].toString(), kViewerRoomUser);
    const QList<QJsonObject> mic = callsOf("requestStatusMic");
    ASSERT_FALSE(mic.isEmpty());
    // Several microphone states may be sent, and the last one is what the room is left with.
    EXPECT_EQ(mic.last()["status"].toInt(), 1);
    // The own camera info, once in the room, names the viewer and its turn.
    const QList<QJsonObject> cameraInfo = callsOf("requestCameraInfo");
    ASSERT_FALSE(cameraInfo.isEmpty());
    // Not only the last info is checked, because one prepared before the join could lack the
    // viewer's hash.
    for (const QJsonObject& info : cameraInfo) {
        EXPECT_EQ(info["room_user_hash"].toString(), kViewerRoomUser);
        EXPECT_TRUE(info.contains("rotation"));
    }
    // Catches a failure or an end screen that follows shortly after joining.
    QTest::qWait(200);
    EXPECT_EQ(journal->count(A::MODEL_FAILED_CONNECT_SERVER), 0);
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
    EXPECT_NE(screen(), nullptr) << "the room screen stays";
}

// The eleven triggers combined with the two holds give twenty-two tests.
INSTANTIATE_TEST_SUITE_P(Table, AudienceBeforeJoiningTest,
                         ::testing::Combine(::testing::ValuesIn(kTriggers),
                                            ::testing::Values(Hold::ConnectInfo, Hold::OwnRecord)),
                         [](const auto& info) {
                             // Joins the label and the hold into a readable name, for example
                             // `microphone_ownRecordHeld`.
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == Hold::ConnectInfo
                                         ? "_connectInfoHeld"
                                         : "_ownRecordHeld");
                         });

}  // namespace

#endif
