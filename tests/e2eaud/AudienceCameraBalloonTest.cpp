/*
 * Joins an audience session, has the room move the viewer into the two-shot, then clicks the real
 * widgets and reads the result from the calls that went out. The move must be heard before the
 * camera button is clicked, and the popup must be created before its list is read.
 */
#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QListWidget>
#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/popup/Aud_CamSettingPopup.h"
#include "aud/view/component/subview/Aud_CameraList.h"
#include "aud/view/component/subview/Aud_CameraSettingButton.h"

namespace {

using A = Aud_AppConst;

// In a two-shot the viewer taps the icon bar's camera button and picks the first camera in its balloon:
// the room hears the own camera's info, half turned.
TEST_F(AudienceSessionFixture, ACameraPickedInTheBalloonReachesTheRoomHalfTurned) {
    join({{"chat_mode", "4"}});
    broadcast("getMoveTwoshot", {{"room_user_hash", kViewerRoomUser}});
    ASSERT_TRUE(waitForHeard(A::MODEL_PUBLISHED));

    auto* button = navigator.activeView()->findChild<Aud_CameraSettingButton*>();
    ASSERT_TRUE(button) << "the icon bar's";
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, kWaitMs));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    Aud_CamSettingPopup* balloon = nullptr;
    // The lookup is repeated on each poll because the popup may not exist until the click has been
    // handled.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        balloon = navigator.window()->findChild<Aud_CamSettingPopup*>();
        return balloon && balloon->isCreated();
    }, kWaitMs));
    QListWidget* rows = balloon->camList()->listWidget();
    // With fewer than two rows, row 0 would be the off row checked below and no camera would be
    // picked.
    ASSERT_GE(rows->count(), 2);
    EXPECT_EQ(rows->item(rows->count() - 1)->text(), "カメラOFF");
    // Counted before the click so an earlier report can't pass for this one: with 1 already sent,
    // the wait below is for 2.
    const qsizetype before = callsOf("requestCameraInfo", 0).size();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(0)).center());

    const QList<QJsonObject> sent = callsOf("requestCameraInfo", before + 1);
    ASSERT_EQ(sent.size(), before + 1);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last()["room_user_hash"].toString(), kViewerRoomUser);
    EXPECT_EQ(sent.last()["rotation"].toDouble(), 90);
    EXPECT_FALSE(callsOf("requestStatusCamera").isEmpty());
}

}  // namespace

#endif
