#include <QLabel>

#include "PopupFixture.h"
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
    Pub_AdminAlertDialog* openAlert(const QVariantMap& body) {
        auto* popup = new Pub_AdminAlertDialog;
        popup->setMessage(body.value("comment").toString());
        popup->setData(body);
        return open(popup, {0, 80});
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
    if (GetParam().soundFlg.isValid()) body.insert("sound_flg", GetParam().soundFlg);
    openAlert(body);
    EXPECT_EQ(sounds->played, GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(Flags, AdminAlertSoundTest,
                         ::testing::Values(FlagCase{"off", 0, 0}, FlagCase{"off as text", "0", 0},
                                           FlagCase{"on", 1, 1}, FlagCase{"absent", QVariant(), 1}));

TEST_F(AdminAlertDialogTest, ClosesSixtySecondsAfterTheFirstAlertShowingTheNewest) {
    Pub_AdminAlertDialog* popup = openAlert({{"comment", u"<b>規約</b>をご確認ください"_qs}, {"sound_flg", 1}});
    EXPECT_EQ(popup->width(), navigator.activeView()->width());
    EXPECT_EQ(popup->findChild<QLabel*>("msg")->textFormat(), Qt::PlainText);
    screenshot(popup, "pub_admin_alert_dialog");
    ASSERT_TRUE(waitForSoundEnd(popup));
    clock.advance(20000);
    popup->renew({{"comment", "second"}, {"sound_flg", 1}});
    EXPECT_EQ(popup->message(), "second");
    EXPECT_EQ(sounds->played, 2);
    ASSERT_TRUE(waitForSoundEnd(popup));
    popup->renew({{"comment", "third"}, {"sound_flg", 0}});
    EXPECT_EQ(sounds->played, 2);
    clock.advance(39999);
    EXPECT_EQ(closes(), 0);
    clock.advance(1);
    EXPECT_EQ(closes(), 1);
    EXPECT_EQ(popup->message(), "third");
}

TEST_F(AdminAlertDialogTest, SecondAlertWhileTheSoundPlaysBringsNoSecondSound) {
    Pub_AdminAlertDialog* popup = openAlert({{"comment", "first"}});
    ASSERT_TRUE(popup->isSoundPlaying());
    popup->renew({{"comment", "second"}});
    EXPECT_EQ(popup->message(), "second");
    EXPECT_EQ(sounds->played, 1);
}

// The navigator may hear the tap before the mediator and remove the alert at once: the sound
// still stops, and the timer never fires on a removed alert.
TEST_F(AdminAlertDialogTest, TapStopsTheSoundAndClosesWhoeverHearsItFirst) {
    Pub_AdminAlertDialog* popup = new Pub_AdminAlertDialog;
    popup->setData({{"comment", "x"}});
    QObject::connect(popup, &room::RoomPopup::popupEvent, popup, [popup](const QString& name) {
        if (name == Pub_AdminAlertDialog::CLICK_CLOSE) popup->leaveStage();
    });
    open(popup, {0, 80});
    QPointer<media::SoundChannel> channel = popup->channel;
    ASSERT_TRUE(channel && channel->isPlaying());
    QTest::mouseClick(popup, Qt::LeftButton);
    EXPECT_TRUE(!channel || !channel->isPlaying());
    EXPECT_TRUE(popup->hasLeftStage());
    EXPECT_EQ(clock.runningTimers(), 0);
    clock.advance(60000);
    EXPECT_EQ(closes(), 0);
}

}  // namespace
