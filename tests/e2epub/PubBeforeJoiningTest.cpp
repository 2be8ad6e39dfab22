/*
 * Uses the performer's controls in the gap between confirming the wait and being taken into the
 * room, and checks that this disturbs nothing. The dev server widens the gap by holding back one
 * of two answers, and a table supplies the taps and device events. Each test scripts the delay,
 * starts waiting, runs its trigger inside the gap and checks the room calls so far. It then lets
 * the answer come and follows the session into a two-shot. Every trigger is paired with both held
 * answers.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <functional>

#include "PubClickSessionTest.h"
#include "platform/runtime/RuntimeServices.h"
#include "pub/constant/Pub_AppConst.h"
#include "support/TurnableDesktopRuntime.h"
#include "support/WindowTaps.h"

namespace {

using C = Pub_AppConst;

// Long enough for the taps to land before the held-back answer, also under the sanitizers.
constexpr int kHoldMs = 6000;

// What the stand-in holds back while the performer's controls are used.
enum class Hold { ConnectInfo, OwnRecord };

// Declared ahead because the two types need each other: a trigger takes the fixture by reference,
// and the fixture's parameter type contains a trigger.
class PubBeforeJoiningTest;

struct Trigger {
    // Becomes the first half of the test name, so letters and digits only.
    const char* label;
    std::function<void(PubBeforeJoiningTest&)> run;
};

// A performer's controls, popups and device events, each used after the start of waiting was
// confirmed and before the room has taken the performer in: before the connect info has come,
// or connected but before the performer's own add-client record. Nothing of it may reach the
// room server or end the session; once the held-back answer comes the performer waits in the
// room, published, and a viewer's two-shot goes on.
class PubBeforeJoiningTest : public PubClickSessionTest,
                             public ::testing::WithParamInterface<std::tuple<Trigger, Hold>> {
public:
    void SetUp() override {
        PubClickSessionTest::SetUp();
        shootsSteps = false;
        // Comes after the base set-up, so this desktop, which a test can turn, is the runtime
        // installed last. The fixture's clock stays in use.
        runtime::RuntimeServices::install(&desktop, &clock);
        desktop.setStage(&navigator);
    }
    void TearDown() override {
        PubClickSessionTest::TearDown();
        // The desktop keeps its pointer to the navigator until the base tear-down is through, then
        // lets go of it before both are destroyed.
        desktop.setStage(nullptr);
    }

    static void tapAt(QWidget* widget, const QPoint& offset = {}) {
        WindowTaps::tapAt(widget, offset);
    }
    // Searches from the top-level window, so widgets that lie outside the navigator's own children
    // are found as well.
    QWidget* anyWidget(const QString& name) const {
        return WindowTaps::shownNamed(navigator.window(), name);
    }
    // The table's lambdas stand outside the class, so the helpers and the desktop they use have to
    // be public.
    void tapNamed(const QString& name) { tapAt(anyWidget(name)); }
    QWidget& window() { return navigator; }

    TurnableDesktopRuntime desktop;
};

// Apart from the camera list, the sound check and the resize, the triggers undo what they did, so
// the join goes on from the state it started with.
const Trigger kTriggers[] = {
    {"microphoneOffAndOn",
     [](PubBeforeJoiningTest& t) {
         t.tapNamed("Pub_MicButton");
         t.tapNamed("Pub_MicButton");
     }},
    {"cameraAndCameraList",
     [](PubBeforeJoiningTest& t) {
         // The list of cameras is looked up by name among the shown widgets, so pending events are
         // run first to let it appear.
         t.tapNamed("Pub_CameraSettingButton");
         QCoreApplication::processEvents();
         t.tapNamed("cam_list_rows");
     }},
    {"soundCheck", [](PubBeforeJoiningTest& t) { t.tapNamed("Pub_CheckSoundButton"); }},
    {"deviceTurnsWhileFollowingIt",
     [](PubBeforeJoiningTest& t) {
         // Following the device has to be on before the turns, which otherwise would not stand for
         // a device being followed.
         t.desktop.setAutoOrients(true);
         t.desktop.turnDevice(runtime::ScreenOrientation::RotatedLeft);
         t.desktop.turnDevice(runtime::ScreenOrientation::Default);
     }},
    {"screenFixedSideways",
     [](PubBeforeJoiningTest& t) {
         t.desktop.setScreenOrientation(runtime::ScreenOrientation::RotatedLeft);
         t.desktop.setScreenOrientation(runtime::ScreenOrientation::Default);
     }},
    {"windowResizedAcrossItsShape",
     [](PubBeforeJoiningTest& t) {
         // Swaps width and height, so 540 by 960 becomes 960 by 540, and then gives the layout a
         // moment to react.
         t.window().resize(t.window().size().transposed());
         QTest::qWait(50);
     }},
    {"backgroundAndBack",
     [](PubBeforeJoiningTest& t) {
         // Both signals are sent back to back, so no time passes in the background.
         emit t.desktop.deactivated();
         emit t.desktop.activated();
     }},
};

TEST_P(PubBeforeJoiningTest, NothingReachesTheRoomAndThePerformerJoinsAndGoesOn) {
    const auto& [trigger, hold] = GetParam();
    const QString connectInfo = kPhp + "get_connect_info.php";
    if (hold == Hold::ConnectInfo) {
        // Delays the web answer, so the app does not yet have what it needs to connect to the
        // room.
        ASSERT_TRUE(dev.script(
            QJsonObject{{"path", connectInfo}, {"mode", "slow"}, {"delay_ms", kHoldMs}}));
    } else {
        // The performer's own record, as the room would push it. Its hash and member type mark it
        // as the performer and not a viewer.
        const QJsonObject own{{"hash", "pub-hash"},
                              {"room_user_hash", "demo-room-user-publisher"},
                              {"member_type", 1},
                              {"device_type", 3},
                              {"chat_mode", 0}};
        // Here the connection goes through, but the push that answers requestAddClient is delayed.
        // Both scripts have to be in place before the launch, ahead of the request they apply to.
        ASSERT_TRUE(dev.roomControl("script",
                                    {{"call", "requestAddClient"},
                                     {"pushes", QJsonArray{QJsonObject{{"name", "getAddClient"},
                                                                       {"args", QJsonArray{own}},
                                                                       {"delay_ms", kHoldMs}}}}}));
    }
    launchSession();
    ASSERT_NE(screen().waitFor("Pub_ExplanePreviewModeDialog", kWaitMs), nullptr);
    ASSERT_TRUE(screen().click("Pub_ExplanePreviewModeDialog", "close_btn"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !screen().find("Pub_ExplanePreviewModeDialog"); }, kWaitMs));
    ASSERT_TRUE(screen().tap("Pub_StartWaitButton"));
    ASSERT_NE(screen().waitFor("Pub_ConfirmStartWaitDialog", kWaitMs), nullptr);
    ASSERT_TRUE(screen().click("Pub_ConfirmStartWaitDialog", "start_btn"));
    if (hold == Hold::ConnectInfo) {
        // Waits until the held request has gone out, so the trigger falls inside the gap and not
        // before it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(connectInfo).size() == 1; }, kWaitMs));
    } else {
        ASSERT_TRUE(waitForRoomCall("requestAddClient"));
    }

    trigger.run(*this);
    // Time for anything that the trigger sent to reach the server and be recorded.
    QTest::qWait(200);
    // Guards the test itself: if the answer has already come, the gap was missed and the checks
    // below would prove nothing.
    ASSERT_FALSE(journal->contains(hold == Hold::ConnectInfo ? C::MODEL_SUCCESS_GET_CONNECT_INFO
                                                             : C::MODEL_GET_ADD_MY_CLIENT))
        << "the trigger came after the held-back answer";
    // What joining itself may have sent by now. Both holds share the list, and membership is
    // checked, not order.
    const QStringList joining{"connect", "requestOnlineClient", "requestFunctionalActivity",
                              "requestNGWord", "requestAddClient"};
    for (const QString& call : roomCallNames()) {
        EXPECT_TRUE(joining.contains(call))
            << call.toStdString() << " reached the room before the performer was in it";
    }
    EXPECT_FALSE(journal->contains(C::MODEL_FAILED_CONNECT_SERVER));
    ASSERT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));

    // The held-back answer comes: the performer waits in the room, published, and the own
    // camera info names it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return roomCallNames().contains("requestStartWait"); },
                                kWaitMs + kHoldMs))
        << roomCallNames().join(",").toStdString();
    // The first publish key, for the waiting stream; the two-shot asks for a second one below.
    ASSERT_TRUE(waitForRoomCall("requestPublishKey"));
    ASSERT_TRUE(waitForRoomCall("requestCameraInfo"));
    // Looks at every report, so one built before the performer's hash was known would be found.
    for (const QJsonValue& info : roomCallsNamed("requestCameraInfo")) {
        EXPECT_EQ(info["record"]["room_user_hash"].toString(), "demo-room-user-publisher");
    }
    // A viewer's two-shot goes on.
    ASSERT_TRUE(dev.roomControl("partner", {{"delay_ms", 0}}));
    ASSERT_TRUE(waitForRoomCall("requestPlayKey"));
    EXPECT_EQ(firstRecord("requestPlayKey")["room_user_hash"], "partner-1");
    // The count of 2 is needed because the waiting stream's request is already on record and would
    // satisfy a plain wait.
    ASSERT_TRUE(waitForRoomCall("requestPublishKey", 2)) << "the two-shot's own stream";
    EXPECT_FALSE(journal->contains(C::MODEL_FAILED_CONNECT_SERVER));
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));
}

// Seven triggers with two holds each make fourteen tests.
INSTANTIATE_TEST_SUITE_P(Table, PubBeforeJoiningTest,
                         ::testing::Combine(::testing::ValuesIn(kTriggers),
                                            ::testing::Values(Hold::ConnectInfo, Hold::OwnRecord)),
                         [](const auto& info) {
                             // Joins label and hold into one name, such as
                             // soundCheck_connectInfoHeld, which keeps the names unique across the
                             // pairs.
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == Hold::ConnectInfo
                                         ? "_connectInfoHeld"
                                         : "_ownRecordHeld");
                         });

}  // namespace
