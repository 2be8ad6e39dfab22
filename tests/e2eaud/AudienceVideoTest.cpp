/*
 * Drives an audience client through a two-shot against the dev server and checks both video views.
 * The test publishes a performer stream, joins with chat mode 4, moves the viewer over by a room
 * broadcast, then picks a camera. Rotation is checked both ways: the own turn as sent to the room,
 * and the performer's turn as it arrives. The steps build on each other, so a failed wait ends the
 * test.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/component/subview/Aud_MainVideoView.h"
#include "aud/view/component/subview/Aud_SubVideoView.h"
#include "component/VideoSurface.h"
#include "support/ScreenShot.h"

namespace {

using A = Aud_AppConst;

class AudienceVideoTest : public AudienceSessionFixture {
protected:
    // The cast yields null while another view is active, so call this after join() has brought up
    // the chat screen.
    Aud_ChatView* screen() { return qobject_cast<Aud_ChatView*>(navigator.activeView()); }
};

TEST_F(AudienceVideoTest, TwoShotShowsThePerformerAndTheOwnCameraAndTradesTurns) {
    publishPerformerStream(kPerformerKey);
    join({{"chat_mode", "4"}});
    Aud_MainVideoView* main = screen()->mainVideo();
    Aud_SubVideoView* sub = screen()->subVideo();
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(sub->isVisible());

    broadcast("getMoveTwoshot", {{"room_user_hash", kViewerRoomUser}});
    ASSERT_TRUE(waitForHeard(A::CONTROLLER_ATTACH_STREAM_TO_MAIN_VIDEO));
    ASSERT_TRUE(picturesArrive(main, 3)) << main->vid()->framesShown();
    // The own picture starts at -90 here; the half turn at the first camera pick then makes it 90.
    EXPECT_EQ(sub->rotate(), -90);

    // The first pick of camera 0 turns the own picture by a half turn and tells the performer.
    ASSERT_TRUE(waitForHeard(A::MODEL_PUBLISHED));
    harness.pickCamera(0);
    media::Camera* own = core->retrieveProxy<Aud_DeviceProxy>(Aud_DeviceProxy::NAME)->cam();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(sub->cam(), own);
    EXPECT_EQ(sub->rotate(), 90);
    ASSERT_TRUE(picturesArrive(sub, 3));
    const QList<QJsonObject> sent = callsOf("requestCameraInfo");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last()["room_user_hash"].toString(), kViewerRoomUser);
    EXPECT_EQ(sent.last()["rotation"].toDouble(), 90);
    EXPECT_EQ(sent.last()["cam_width"].toDouble(), own->width());

    // The performer's turn comes back and turns the main video; another viewer's does not.
    broadcast("getCameraInfo", {{"room_user_hash", "someone-else"},
                                {"rotation", 180},
                                {"cam_width", 640},
                                {"cam_height", 480}});
    // The two records differ in every value, so 180 or 640 on the main video below would mean that
    // the other viewer's record had been applied.
    broadcast("getCameraInfo", {{"room_user_hash", kPerformerRoomUser},
                                {"rotation", -90},
                                {"cam_width", 480},
                                {"cam_height", 640}});
    ASSERT_TRUE(waitForHeard(A::CONTROLLER_CHANGE_VIDEO_STATUS_MAIN));
    EXPECT_EQ(main->rotate(), -90);
    EXPECT_EQ(main->sourceWidth(), 480);
    QTest::qWait(50);
    ScreenShot::save(screen(), QStringLiteral("aud_video_two_shot"));
}

}  // namespace

#endif
