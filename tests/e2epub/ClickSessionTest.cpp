#include <QLabel>
#include <QTest>

#include "PubClickSessionTest.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/view/component/subview/Pub_MosaicMaskView.h"
#include "room/view/popup/RoomPopup.h"

namespace {

const QStringList kComments{QStringLiteral("こんばんは！"), QStringLiteral("映像きれいです"),
                            QStringLiteral("<b>太字</b> & 絵文字")};

bool performerConnected(DevserverProcess& dev) {
    for (const QJsonValue& connection : dev.roomConnections()) {
        if (connection["member_type"].toInt() == 1) return true;
    }
    return false;
}

QStringList spoken(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) out.append(QStringLiteral("partner 1：") + line);
    return out;
}

// The whole performer's session, from the launch to the end screen, by taps only.
TEST_F(PubClickSessionTest, WholeSessionFromPreparationToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(clickToWaiting());

    ASSERT_NO_FATAL_FAILURE(moveIntoTwoShot(QJsonArray::fromStringList(kComments)));
    shot("two_shot");

    // The viewer's comments come as balloons; the toggle shows the history instead.
    ASSERT_TRUE(waitForTexts("Pub_ChatLogPopupArea", spoken(kComments)))
        << shownTexts(control("Pub_ChatLogPopupArea")).join('|').toStdString();
    EXPECT_EQ(popups.widget("Pub_ChatLogRecord", 0), nullptr);
    shot("comment_balloons");
    ASSERT_TRUE(popups.tap("Pub_TextChatButton"));
    ASSERT_TRUE(waitForTexts("Pub_ChatLogRecord", spoken(kComments)));
    EXPECT_EQ(popups.widget("Pub_ChatLogPopupArea", 0), nullptr);
    shot("comment_history");

    // The mosaic: the mask covers the viewer's picture at the default level, which is stored.
    QWidget* mainVideo = control("main_video");
    // The middle of the picture, where nothing else is laid over it.
    const auto middle = [&] {
        const QImage whole = picture(mainVideo);
        return whole.copy(0, whole.height() * 35 / 100, whole.width(), whole.height() / 4);
    };
    const double before = saturation(middle());
    ASSERT_TRUE(popups.tap("mosaic_button"));
    auto* mask = qobject_cast<Pub_MosaicMaskView*>(control("mosaic_mask"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->geometry(), mainVideo->geometry());
    EXPECT_DOUBLE_EQ(mask->maskAlpha(), 0.8);
    ASSERT_NE(control("mosaic_level_slider"), nullptr);
    const double masked = saturation(middle());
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
    QTest::mouseClick(alert, Qt::LeftButton, {}, alert->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popups.find("Pub_AdminAlertDialog"); }, kWaitMs));

    ASSERT_NO_FATAL_FAILURE(clickExit());
    ASSERT_TRUE(waitForEndScreen());
    shot("end_screen");
    ASSERT_TRUE(waitForRoomCall("requestOfflineClient"));
    const QStringList calls = roomCallNames();
    const auto endAt = calls.indexOf("requestEndChat");
    ASSERT_GE(endAt, 0);
    EXPECT_LT(endAt, calls.indexOf("requestDelClient"));
    EXPECT_LT(calls.indexOf("requestDelClient"), calls.indexOf("requestOfflineClient"));
    EXPECT_EQ(firstRecord("requestOfflineClient")["room_user_hash"], roomUserHash());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !performerConnected(dev); }, kWaitMs));

    ASSERT_TRUE(popups.tap("exit_btn"));
    EXPECT_EQ(fakeRuntime.quitCount(), 1);
}

}  // namespace
