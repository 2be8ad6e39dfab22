/*
 * Checks how long an admin alert stays on screen, which text it shows and when it plays its sound.
 * Each test sends the alert notification into the Pub core, the popup navigator opens or updates
 * the popup, and a recorder on the same core counts the close notifications. The popup's timer
 * runs on the fixture's virtual clock while sounds end in real time, so the tests advance the one
 * and wait for the other.
 */
#include <QLabel>

#include "PopupFixture.h"
#include "platform/ui/Scale.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_AdminAlertDialog.h"
#include "pub/view/mediator/Pub_AdminAlertDialogMediator.h"

using P = Pub_AppConst;

namespace {

class AdminAlertDialogTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        heard = listen(Pub_ApplicationFacade::getInstance(), {P::VIEW_CLOSE_ADMIN_ALERT});
    }
    static Pub_ApplicationFacade* core() { return Pub_ApplicationFacade::getInstance(); }
    // The server's alert, as the room proxy reports it.
    Pub_AdminAlertDialog* alert(const QVariantMap& body) {
        return open<Pub_AdminAlertDialog>(core(), P::MODEL_GET_ADMIN_ALERT_COMMENT, body);
    }
    int closes() const { return heard->count(P::VIEW_CLOSE_ADMIN_ALERT); }
    static bool waitForSoundEnd(Pub_AdminAlertDialog* popup) {
        return QTest::qWaitFor([&] { return !popup->isSoundPlaying(); }, kWaitMs);
    }

    std::shared_ptr<HeardNames> heard;
};

struct FlagCase {
    const char* label;
    QVariant soundFlg;
    int sounds;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.label; }

class AdminAlertSoundTest : public AdminAlertDialogTest,
                            public ::testing::WithParamInterface<FlagCase> {};

TEST_P(AdminAlertSoundTest, SoundUnlessTheAlertAsksForNone) {
    QVariantMap body{{"comment", "notice"}};
    // An invalid QVariant leaves the key out of the body, so the "absent" row tests a missing flag
    // and not an empty one.
    if (GetParam().soundFlg.isValid()) body.insert("sound_flg", GetParam().soundFlg);
    alert(body);
    EXPECT_EQ(sounds->played, GetParam().sounds);
}

// Zero silences the alert as a number or as text, while a missing flag still plays one sound.
INSTANTIATE_TEST_SUITE_P(Flags, AdminAlertSoundTest,
                         ::testing::Values(FlagCase{"off", 0, 0}, FlagCase{"off as text", "0", 0},
                                           FlagCase{"on", 1, 1}, FlagCase{"absent", QVariant(), 1}));

// Time counts from the first alert: 20000 + 39999 = 59999 ms brings no close, and one more
// millisecond does. Had the second alert restarted the timer, the close would come at 80000 ms.
TEST_F(AdminAlertDialogTest, ClosesSixtySecondsAfterTheFirstAlertShowingTheNewest) {
    Pub_AdminAlertDialog* popup = alert({{"comment", u"<b>規約</b>をご確認ください"_qs}, {"sound_flg", 1}});
    EXPECT_EQ(popup->width(), navigator.activeView()->width());
    EXPECT_EQ(popup->height(), ui::Scale::px(230));
    EXPECT_EQ(placeOf(popup), QPoint(0, ui::Scale::px(80)));
    EXPECT_EQ(popup->findChild<QLabel*>("msg")->textFormat(), Qt::PlainText);
    screenshot(popup, "pub_admin_alert_dialog");
    // An alert that comes while a sound plays adds none, so the first sound must end before the
    // second can be counted.
    ASSERT_TRUE(waitForSoundEnd(popup));
    clock.advance(20000);
    EXPECT_EQ(alert({{"comment", "second"}, {"sound_flg", 1}}), popup);
    EXPECT_EQ(popup->message(), "second");
    EXPECT_EQ(sounds->played, 2);
    ASSERT_TRUE(waitForSoundEnd(popup));
    alert({{"comment", "third"}, {"sound_flg", 0}});
    EXPECT_EQ(sounds->played, 2);
    clock.advance(39999);
    EXPECT_EQ(closes(), 0);
    clock.advance(1);
    EXPECT_EQ(popup->message(), "third");
    EXPECT_EQ(closes(), 1);
    EXPECT_FALSE(pubPopups->openPopup("Pub_AdminAlertDialog"));
}

TEST_F(AdminAlertDialogTest, SecondAlertWhileTheSoundPlaysBringsNoSecondSound) {
    Pub_AdminAlertDialog* popup = alert({{"comment", "first"}});
    ASSERT_TRUE(popup->isSoundPlaying());
    alert({{"comment", "second"}});
    EXPECT_EQ(popup->message(), "second");
    EXPECT_EQ(sounds->played, 1);
}

// The navigator hears the tap before the mediator and removes the alert at once: the sound
// still stops, and the timer never fires on a removed alert.
TEST_F(AdminAlertDialogTest, TapStopsTheSoundAndClosesWhoeverHearsItFirst) {
    // The click may delete either object. A QPointer turns null then, so the checks below accept a
    // deleted object as well as a stopped or removed one.
    QPointer<Pub_AdminAlertDialog> popup = alert({{"comment", "x"}});
    QPointer<media::SoundChannel> channel = popup->channel;
    ASSERT_TRUE(channel && channel->isPlaying());
    QTest::mouseClick(popup, Qt::LeftButton);
    EXPECT_TRUE(!channel || !channel->isPlaying());
    EXPECT_TRUE(!popup || popup->hasLeftStage());
    EXPECT_FALSE(pubPopups->openPopup("Pub_AdminAlertDialog"));
    EXPECT_EQ(clock.runningTimers(), 0);
    clock.advance(60000);
    EXPECT_EQ(closes(), 0);
}

}  // namespace
