/*
 * Checks which picture each video box of the performer's screen shows as the session goes from
 * preparing to a two-shot chat, and how rotation travels to and from the server. One test walks
 * through the stages in order, and each stage relies on the state the one before it left. First
 * the own camera fills the main video, then the partner takes it over while the own camera moves
 * to the sub video. Progress is awaited through notifications, room calls and frame counters
 * instead of fixed pauses.
 */
#include <QJsonDocument>
#include <QTest>

#include "PubSessionTest.h"
#include "component/VideoBase.h"
#include "component/VideoSurface.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/component/subview/Pub_MainVideoView.h"
#include "pub/view/component/subview/Pub_NoVideoView.h"
#include "pub/view/component/subview/Pub_SubVideoView.h"
#include "support/ScreenShot.h"

using C = Pub_AppConst;

namespace {

class PubVideoTest : public PubSessionTest {
protected:
    // The cast gives null while another kind of view is active, so the test calls prepare() before
    // it uses the screen.
    Pub_ChatView* screen() { return qobject_cast<Pub_ChatView*>(navigator.activeView()); }
    media::Camera* ownCamera() {
        return core->retrieveProxy<Pub_DeviceProxy>(Pub_DeviceProxy::NAME)->cam();
    }
    // Waits until the box has taken count more pictures from its source.
    static bool picturesArrive(component::CustomVideo* video, int count) {
        // Counting from the number at the time of the call lets the same box be checked
        // repeatedly: with 40 pictures shown and a count of 3, it waits for 43.
        const qint64 start = video->vid()->framesShown();
        return QTest::qWaitFor([&] { return video->vid()->framesShown() >= start + count; },
                               kWaitMs);
    }
    void saveScreen(const QString& name) {
        ScreenShot::save(screen(), name);
    }
};

TEST_F(PubVideoTest, OwnCameraWhilePreparingThenThePartnerInTheMainVideoAndTheOwnInTheSub) {
    prepare();
    harness->closePrepareExplanation();
    // Both pointers are kept for the whole test, so the boxes must outlive the change from
    // preparing to chatting.
    Pub_MainVideoView* main = screen()->mainVideo();
    Pub_SubVideoView* sub = screen()->subVideo();
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(main->cam(), ownCamera());
    EXPECT_EQ(main->rotate(), -90);
    ASSERT_TRUE(picturesArrive(main, 3));
    EXPECT_EQ(journal->last(C::VIEW_REQUEST_CAMERA_INFO_MAIN).value("rotation").toDouble(), -90);
    saveScreen(QStringLiteral("pub_video_preparing"));

    startWaiting(C::PUBLISHER_MEET_OFF);
    EXPECT_FALSE(sub->isVisible());
    const QString me = roomUserHash();
    ASSERT_TRUE(dev.roomControl("partner", {{"delay_ms", 0}}));
    ASSERT_TRUE(waitFor(C::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO));

    // The partner's moving pictures in the main video, the own camera in the sub video, which
    // keeps the turn the own picture had.
    EXPECT_EQ(main->cam(), nullptr);
    ASSERT_TRUE(picturesArrive(main, 5)) << main->vid()->framesShown();
    const QImage partnerPicture = main->vid()->frame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->vid()->frame() != partnerPicture; }, kWaitMs));
    // Pictures taken from the source and pictures painted are counted separately, so painting gets
    // its own wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->base()->paintedFrames() >= 3; }, kWaitMs));
    ASSERT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->cam(), ownCamera());
    // The no-video overlay stood in for the partner until its camera was reported on.
    EXPECT_TRUE(journal->contains(C::MODEL_GET_MOVE_TWO_SHOT));
    // The overlay is checked only after the camera status has arrived; an earlier look could still
    // find it showing.
    ASSERT_TRUE(waitFor(C::MODEL_GET_STATUS_CAMERA));
    EXPECT_FALSE(screen()->noVideo()->isVisible());
    EXPECT_EQ(sub->rotate(), -90);
    ASSERT_TRUE(picturesArrive(sub, 3));
    saveScreen(QStringLiteral("pub_video_two_shot"));

    // The own turn goes to the server for the partner.
    const int reportsBefore = int(roomCallsNamed("requestCameraInfo").size());
    core->sendNotification(C::VIEW_ROTATE_SUB_VIDEO);
    ASSERT_TRUE(waitForRoomCall("requestCameraInfo", reportsBefore + 1));
    const QJsonArray sent = roomCallsNamed("requestCameraInfo");
    const QJsonValue record = sent.last()["record"];
    EXPECT_EQ(record["room_user_hash"].toString(), me) << QJsonDocument(sent).toJson().data();
    // The sub video stood at -90 before the notification, so a single notification makes a quarter
    // turn, to 0.
    EXPECT_EQ(record["rotation"].toDouble(), 0);
    EXPECT_EQ(record["cam_width"].toDouble(), ownCamera()->width());
    EXPECT_EQ(record["cam_height"].toDouble(), ownCamera()->height());

    // The partner's turn and size come back from the server and turn the main video.
    ASSERT_TRUE(dev.roomControl("broadcast",
                                {{"name", "getCameraInfo"},
                                 {"args", QJsonArray{QJsonObject{{"room_user_hash", "partner-1"},
                                                                 {"rotation", 90},
                                                                 {"cam_width", 480},
                                                                 {"cam_height", 640}}}}}));
    ASSERT_TRUE(waitFor(C::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN));
    EXPECT_EQ(main->rotate(), 90);
    // The partner's width and height differ, so a mix-up of the two would show here.
    EXPECT_EQ(main->sourceWidth(), 480);
    EXPECT_EQ(main->sourceHeight(), 640);
}

}  // namespace
