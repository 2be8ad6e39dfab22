#include "AudienceSessionFixture.h"

#ifdef PELIVO_DEVSERVER

#include <QFile>
#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "aud/view/component/Aud_ChatView.h"
#include "aud/view/component/subview/Aud_MainVideoView.h"
#include "aud/view/component/subview/Aud_SubVideoView.h"
#include "room/view/CountDownView.h"
#include "room/view/popup/RoomPopup.h"
#include "mvc/Facade.h"
#include "platform/media/Camera.h"
#include "platform/text/UrlFormDecoder.h"
#include "support/ShownRows.h"

namespace {

using A = Aud_AppConst;

const QString kPublisherInfo = QStringLiteral("/sp/audience/app/chat/php/get_publisher_info.php");

// A viewer's whole session by taps on the screen alone, against the stand-in's synthetic
// performer: what the viewer sees is read off the widgets, what it did off the stand-in.
class AudienceClickSessionTest : public AudienceSessionFixture {
protected:
    Aud_ChatView* screen() const { return qobject_cast<Aud_ChatView*>(navigator.activeView()); }

    // The room screen once the viewer's chat has started.
    Aud_ChatView* launchViewer(const QVariantMap& record) {
        launchAs(record);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen() != nullptr; }, kWaitMs));
        EXPECT_EQ(callsOf("requestStartChat").size(), 1);
        return screen();
    }

    // The picture the widget shows changes: it plays a moving stream.
    static bool moves(QWidget* video) {
        if (!video) return false;
        const QImage first = video->grab().toImage();
        return QTest::qWaitFor([&] { return video->grab().toImage() != first; }, kWaitMs);
    }

    void shoot(const char* step) {
        QTest::qWait(50);  // the last layout pass and paint
        popups.shoot(QStringLiteral("aud_click_%1").arg(QLatin1String(step)));
    }

    // The text of a label of that name that shows text, anywhere in the window.
    bool showsText(const QString& labelName, const QString& text) const {
        return QTest::qWaitFor(
            [&] {
                for (QLabel* label : navigator.window()->findChildren<QLabel*>(labelName)) {
                    if (label->isVisible() && label->text().contains(text)) return true;
                }
                return false;
            },
            kWaitMs);
    }

    // A row of that text in sight in a painted list, anywhere in the window.
    bool showsRow(const QString& text) const {
        return QTest::qWaitFor(
            [&] {
                const QStringList rows = ShownRows::texts(navigator.window());
                return std::any_of(rows.begin(), rows.end(),
                                   [&](const QString& row) { return row.contains(text); });
            },
            kWaitMs);
    }

    bool tapRow(const QString& listName, int row) {
        auto* list = qobject_cast<QListWidget*>(popups.widget(listName));
        if (!list || !QTest::qWaitFor([&] { return list->count() > row; }, kWaitMs)) return false;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        return true;
    }

    // The latest record of that call, once at least count of them arrived.
    QJsonObject lastCall(const QString& name, qsizetype count = 1) {
        const QList<QJsonObject> calls = callsOf(name, count);
        return calls.size() >= count ? calls.last() : QJsonObject();
    }

    int savedEndReason() const {
        return core->retrieveProxy<Aud_SystemParamProxy>(Aud_SystemParamProxy::NAME)->vo.endReason;
    }

    void armPerformer(int twoShotDelayMs) {
        ASSERT_TRUE(dev.roomControl("performer", {{"two_shot_delay_ms", twoShotDelayMs}}));
    }
};

TEST_F(AudienceClickSessionTest, PeepTwoShotPresentProfileQualityAndLeaveByTaps) {
    armPerformer(-1);  // the test says when the room moves the viewer
    Aud_ChatView* room = launchViewer(launchRecord({{"chat_mode", "4"}}));
    ASSERT_TRUE(room);

    // Peeping: the performer's greeting in a balloon (it lives 3 s), her name and her moving
    // picture.
    EXPECT_TRUE(showsText("msg", u"こんばんは、みさきです！"_qs));
    EXPECT_TRUE(showsText("nickname", u"みさき"_qs));
    ASSERT_TRUE(picturesArrive(room->mainVideo(), 3));
    EXPECT_TRUE(moves(room->mainVideo()));
    EXPECT_TRUE(callsOf("requestPublishKey", 0).isEmpty());
    shoot("01_peep");

    // The room moves the viewer into the two-shot: the microphone goes out switched on.
    ASSERT_TRUE(dev.roomControl("broadcast", {{"name", "getMoveTwoshot"},
                                              {"args", QJsonArray{QJsonObject{
                                                           {"room_user_hash", kViewerRoomUser}}}}}));
    EXPECT_EQ(lastCall("requestPublishKey")["room_user_hash"].toString(), kViewerRoomUser);
    EXPECT_EQ(lastCall("requestStatusMic")["status"].toInt(), 1);
    ASSERT_TRUE(popups.widget("Aud_MicButton"));
    // The own camera: picked in the camera balloon of the icon bar.
    ASSERT_TRUE(popups.tap("Aud_CameraSettingButton"));
    ASSERT_TRUE(tapRow("cam_list_rows", 0));
    EXPECT_EQ(lastCall("requestStatusCamera")["status"].toInt(), 1);
    // A second tap of the camera button puts the balloon away.
    ASSERT_TRUE(popups.tap("Aud_CameraSettingButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popups.widget("cam_list_rows", 0); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->subVideo()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(picturesArrive(room->subVideo(), 3));
    EXPECT_TRUE(moves(room->subVideo()));
    EXPECT_TRUE(moves(room->mainVideo()));
    shoot("02_two_shot");

    // A present: the popup offers the room's catalogue; the points go down by its price.
    ASSERT_TRUE(popups.tap("Aud_PresentButton"));
    ASSERT_TRUE(popups.waitFor("Aud_PresentDialog"));
    QWidget* second = popups.widget("btn1");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->property("text").toString(), "300pt");
    shoot("03_present_popup");
    ASSERT_TRUE(popups.tap("btn1"));
    const QJsonObject present = lastCall("requestSendPresent");
    EXPECT_EQ(present["point"].toString(), "present_b");
    EXPECT_EQ(present["audience_room_user_hash"].toString(), kViewerRoomUser);
    EXPECT_EQ(present["publisher_room_user_hash"].toString(), kPerformerRoomUser);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popups.find("Aud_PresentDialog"); }, kWaitMs));
    EXPECT_TRUE(showsText("point", "700"));
    EXPECT_TRUE(showsText("msg", u"プレゼントありがとう"_qs));
    shoot("04_present_sent");

    // The performer's profile with the stand-in's picture.
    ASSERT_TRUE(popups.tap("Aud_ProfileButton"));
    ASSERT_TRUE(popups.waitFor("Aud_ProfileDialog"));
    auto* picture = qobject_cast<QLabel*>(popups.widget("pic"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !picture->pixmap().isNull(); }, kWaitMs));
    EXPECT_EQ(requestsTo(kPublisherInfo).size(), 1);
    EXPECT_EQ(requestsTo("/sp/img/profile.png").size(), 1);
    shoot("05_profile");
    ASSERT_TRUE(popups.click("Aud_ProfileDialog", "close_btn"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popups.find("Aud_ProfileDialog"); }, kWaitMs));

    // Image quality: the partner's tier is asked of the performer.
    ASSERT_TRUE(popups.tap("Aud_VideoSettingButton"));
    ASSERT_TRUE(popups.waitFor("Aud_VideoSettingDialog"));
    ASSERT_TRUE(popups.tap("Aud_PartnerQualityButton"));
    const QJsonObject asked = lastCall("requestChangeImageQuality");
    EXPECT_EQ(asked["room_user_hash"].toString(), kPerformerRoomUser);
    const int firstTier = asked["quality"].toInt();
    ASSERT_TRUE(popups.tap("Aud_PartnerQualityButton"));
    EXPECT_NE(lastCall("requestChangeImageQuality", 2)["quality"].toInt(), firstTier);
    // The own tier changes the own camera only: from the high tier to the low one.
    media::Camera* own = room->subVideo()->cam();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->width(), 640);
    ASSERT_TRUE(popups.tap("Aud_MyQualityButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return own->width() == 320; }, kWaitMs)) << own->width();
    shoot("06_quality");
    EXPECT_EQ(callsOf("requestChangeImageQuality", 0).size(), 2);
    ASSERT_TRUE(popups.click("Aud_VideoSettingDialog", "close_btn"));

    // The text chat toggle shows the history of the performer's lines.
    ASSERT_TRUE(popups.tap("Aud_TextChatButton"));
    EXPECT_TRUE(showsRow(u"見に来てくれてありがとう"_qs));
    shoot("07_chat_history");

    // Leaving: the close button asks first, then the room hears the end.
    ASSERT_TRUE(popups.tap("Aud_CloseChatButton"));
    ASSERT_TRUE(popups.waitFor("Aud_ConfirmDialog"));
    shoot("08_exit_confirm");
    ASSERT_TRUE(popups.click("Aud_ConfirmDialog", "yes_btn"));
    EXPECT_EQ(callsOf("requestEndChat").size(), 1);
    EXPECT_EQ(savedEndReason(), 13);
    EXPECT_EQ(callsOf("requestDelClient").size(), 1);
    EXPECT_EQ(callsOf("requestOfflineClient").size(), 1);
    ASSERT_TRUE(waitForEndScreen());
    shoot("09_end");
}

// Taps the window where a finger on widget's centre moved by offset lands, on whatever widget
// lies there, as a person taps a control whether it takes the tap or not.
void tapWindowAt(QWidget* widget, const QPoint& offset = {}) {
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center() + offset);
    QWidget* hit = window->childAt(at);
    QTest::mouseClick(hit ? hit : window, Qt::LeftButton, {}, (hit ? hit : window)->mapFrom(window, at));
}

// A two-shot viewer's screen is up while its connect info is still on the way (held back by
// the stand-in): the microphone, the camera and the quality toggles wait for the room, and a
// tap on them before then ends nothing. The sessions above tap them once in the room.
TEST_F(AudienceClickSessionTest, TapsBeforeTheViewerIsInTheRoomEndNothing) {
    armPerformer(-1);
    ASSERT_TRUE(dev.script("/sp/audience/app/chat/php/get_connect_info.php", "noanswer"));
    launchAs(launchRecord({{"chat_mode", "4"}}));
    ASSERT_TRUE(waitForHeard(A::VIEW_SET_TWO_SHOT_MODE));
    QPointer<QWidget> mic;
    QPointer<QWidget> camera;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            mic = screen() ? screen()->findChild<QWidget*>("Aud_MicButton") : nullptr;
            camera = screen() ? screen()->findChild<QWidget*>("Aud_CameraSettingButton") : nullptr;
            return mic && camera && mic->isVisible() && camera->isVisible();
        },
        kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return requestsTo("/sp/audience/app/chat/php/get_connect_info.php").size() == 1; }, kWaitMs));

    for (const QPoint& offset : {QPoint(0, 0), QPoint(15, 0), QPoint(-10, 18)}) {
        if (mic) tapWindowAt(mic, offset);
        if (camera) tapWindowAt(camera, offset);
        if (QWidget* rows = popups.widget("cam_list_rows", 0)) tapWindowAt(rows, {0, -rows->height() / 3});
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0) << "after the icon bar's taps";
    ASSERT_TRUE(popups.tap("Aud_VideoSettingButton"));
    ASSERT_TRUE(popups.waitFor("Aud_VideoSettingDialog"));
    for (const char* toggle : {"Aud_MyQualityButton", "Aud_PartnerQualityButton"}) {
        QWidget* quality = popups.waitFor("Aud_VideoSettingDialog")->findChild<QWidget*>(toggle);
        ASSERT_TRUE(quality) << toggle;
        tapWindowAt(quality);
        tapWindowAt(quality, {quality->width() / 4, 0});
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(popups.click("Aud_VideoSettingDialog", "close_btn"));
    EXPECT_EQ(journal->count(A::MODEL_FAILED_CONNECT_SERVER), 0);
    EXPECT_EQ(journal->count(A::VIEW_SHOW_END_VIEW), 0);
    EXPECT_NE(screen(), nullptr) << "the room screen stays";
    shoot("13_two_shot_before_joining");

    // The held-back request ends with the stand-in while the core still listens, so no reply is
    // left in flight when the test goes.
    dev.stop();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return journal->count(A::MODEL_FAILED_GET_CONNECT_INFO) == 1; }, kWaitMs));
}

// A viewer who came to peep and is moved into the two-shot goes out on its microphone: it sees
// its own picture's place and can switch the microphone off.
TEST_F(AudienceClickSessionTest, APeeperMovedIntoATwoShotCanSwitchItsMicrophoneOff) {
    armPerformer(-1);
    Aud_ChatView* room = launchViewer(launchRecord({{"chat_mode", "6"}}));
    ASSERT_TRUE(room);
    ASSERT_TRUE(picturesArrive(room->mainVideo(), 2));
    EXPECT_FALSE(room->subVideo()->isVisible());
    ASSERT_TRUE(dev.roomControl("broadcast", {{"name", "getMoveTwoshot"},
                                              {"args", QJsonArray{QJsonObject{
                                                           {"room_user_hash", kViewerRoomUser}}}}}));
    EXPECT_EQ(lastCall("requestStatusMic")["status"].toInt(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return room->subVideo()->isVisible(); }, kWaitMs));
    ASSERT_TRUE(popups.tap("Aud_MicButton"));
    EXPECT_EQ(lastCall("requestStatusMic", 2)["status"].toInt(), 0);
    shoot("12_peeper_moved_mic_off");
}

// The room's count-down with its disconnect flag ends the viewer's chat at zero.
TEST_F(AudienceClickSessionTest, CountDownFromTheRoomEndsTheChatAtZero) {
    armPerformer(-1);
    Aud_ChatView* room = launchViewer(launchRecord());
    ASSERT_TRUE(room);
    ASSERT_TRUE(picturesArrive(room->mainVideo(), 2));
    ASSERT_TRUE(dev.roomControl(
        "broadcast", {{"name", "getMarrigeInterviewEventLeftTime"},
                      {"args", QJsonArray{QJsonObject{{"second", 3}, {"disconnect_flg", 1}}}}}));
    auto* bar = qobject_cast<room::CountDownView*>(popups.widget("Aud_CountDownView"));
    ASSERT_TRUE(bar);
    // The figure counts down from 3 (a slow machine may see a later second).
    static const QRegularExpression figure(QStringLiteral("[123]秒$"));
    EXPECT_TRUE(figure.match(bar->label()->text()).hasMatch()) << bar->label()->text().toStdString();
    shoot("10_count_down");
    EXPECT_EQ(callsOf("requestEndChat").size(), 1);
    EXPECT_EQ(savedEndReason(), 13);
    ASSERT_TRUE(waitForEndScreen());
    shoot("11_count_down_end");
}

// The audience demo: the stand-in started as the demo script starts it and the viewer launched
// with the demo script's launch reach the two-shot with the performer's moving picture.
class AudienceDemoTest : public AudienceClickSessionTest {
protected:
    QStringList devserverArguments() const override { return {QStringLiteral("--demo")}; }

    // The launch the demo script hands the app, on this test's stand-in.
    QVariantMap demoLaunch() const {
        QFile script(QStringLiteral(PELIVO_SOURCE_DIR "/scripts/run.sh"));
        if (!script.open(QIODevice::ReadOnly)) return {};
        static const QRegularExpression line(QStringLiteral("audience_launch='([^']*)'"));
        const QRegularExpressionMatch found = line.match(QString::fromUtf8(script.readAll()));
        if (!found.hasMatch()) return {};
        QVariantMap record = text::UrlFormDecoder::decode(found.captured(1));
        record.insert("url", dev.siteRoot());
        return record;
    }
};

TEST_F(AudienceDemoTest, TheViewerPeepsAndIsMovedIntoATwoShotByTheSyntheticPerformer) {
    const QVariantMap launch = demoLaunch();
    ASSERT_EQ(launch.value("boot_mode").toString(), "2");
    Aud_ChatView* room = launchViewer(launch);
    ASSERT_TRUE(room);
    ASSERT_TRUE(picturesArrive(room->mainVideo(), 3));
    EXPECT_TRUE(moves(room->mainVideo()));
    // The performer moves the viewer by itself, a few seconds after the peep began.
    EXPECT_FALSE(lastCall("requestPublishKey").isEmpty()) << callNames().join(",").toStdString();
    EXPECT_EQ(lastCall("requestStatusMic")["status"].toInt(), 1);
    EXPECT_TRUE(room->subVideo()->isVisible());
    EXPECT_TRUE(popups.widget("Aud_MicButton"));
    EXPECT_TRUE(moves(room->mainVideo()));
}

}  // namespace

#endif
