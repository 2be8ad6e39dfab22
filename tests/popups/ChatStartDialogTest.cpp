/*
 * Checks that the chat start notice ends its sound, its timer and itself together, whether by
 * timeout, by its stop button or by removal from outside. The fixture opens the notice before each
 * test and keeps both the popup and its mediator, since the popup shows the name and the blink
 * while the mediator answers for the sound. Closing is observed as a notification counted by a
 * recorder in the Pub core.
 */
#include <QLabel>

#include "PopupFixture.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/popup/Pub_ChatStartDialog.h"
#include "pub/view/mediator/Pub_ChatStartDialogMediator.h"

using P = Pub_AppConst;

namespace {

class ChatStartDialogTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        heard = listen(Pub_ApplicationFacade::getInstance(), {P::VIEW_CLOSE_CHAT_START});
        popup = open<Pub_ChatStartDialog>(Pub_ApplicationFacade::getInstance(), P::CONTROLLER_SHOW_CHAT_START,
                                          {{"nickname", u"たろう"_qs}});
        ASSERT_TRUE(popup);
        mediator = Pub_ApplicationFacade::getInstance()->retrieveMediator<Pub_ChatStartDialogMediator>(
            Pub_ChatStartDialogMediator::NAME);
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them.
        ASSERT_TRUE(mediator);
    }
    int closes() const { return heard->count(P::VIEW_CLOSE_CHAT_START); }

    std::shared_ptr<HeardNames> heard;
    Pub_ChatStartDialog* popup = nullptr;
    // This share keeps the mediator alive after the core has dropped it, so the removal test can
    // still ask it about the sound.
    std::shared_ptr<Pub_ChatStartDialogMediator> mediator;
};

TEST_F(ChatStartDialogTest, WithoutAPressTheSoundStopsAndTheNoticeClosesAfterTenSeconds) {
    EXPECT_EQ(popup->handleName()->text(), u"たろう"_qs);
    EXPECT_EQ(popup->handleName()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(popup->isBlinking());
    const QSize view = navigator.activeView()->size();
    EXPECT_EQ(placeOf(popup), QPoint((view.width() - popup->width()) / 2, (view.height() - popup->height()) / 2));
    EXPECT_EQ(sounds->played, 1);
    EXPECT_TRUE(mediator->isSoundPlaying());
    // The blink runs on real time: wait for it to light the fill, not for a phase of it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->fill() != QColor(Pub_Style::CHAT_START_FILL); },
                                kWaitMs));
    screenshot(popup, "pub_chat_start_dialog");
    // The waits above took real time and left the virtual clock alone, so the full ten seconds are
    // still to run: 9999 ms is too early, 10000 is due.
    clock.advance(9999);
    EXPECT_EQ(closes(), 0);
    clock.advance(1);
    EXPECT_EQ(closes(), 1);
    EXPECT_FALSE(mediator->isSoundPlaying());
    EXPECT_FALSE(mediator->hasSoundTimer());
    EXPECT_FALSE(pubPopups->openPopup("Pub_ChatStartDialog"));
}

TEST_F(ChatStartDialogTest, StopButtonEndsTheSoundAndClosesOnce) {
    QTest::mouseClick(popup->findChild<QWidget*>("stop_sound"), Qt::LeftButton);
    EXPECT_EQ(closes(), 1);
    EXPECT_FALSE(mediator->isSoundPlaying());
    // Twice the timeout passes, so a timer that survived the click would raise the count to 2.
    clock.advance(20000);
    EXPECT_EQ(closes(), 1);
}

// Showing the popup again must not repeat what its opening did: a second start would show as two
// sounds or two running timers.
TEST_F(ChatStartDialogTest, HiddenAndShownAgainPlaysNoSecondSound) {
    popup->hide();
    popup->show();
    EXPECT_EQ(sounds->played, 1);
    EXPECT_EQ(clock.runningTimers(), 1);
    clock.advance(10000);
    EXPECT_EQ(closes(), 1);
}

// Removed some other way (the end screen clears every popup, a relaunch): nothing of the
// notice goes on over the next screen.
TEST_F(ChatStartDialogTest, RemovalStopsTheSoundAndTheTimer) {
    // This also runs the deferred deletes, so the popup may be gone afterwards and the checks ask
    // the mediator instead.
    closeAll(Pub_ApplicationFacade::getInstance());
    EXPECT_FALSE(Pub_ApplicationFacade::getInstance()->retrieveMediator(Pub_ChatStartDialogMediator::NAME));
    EXPECT_FALSE(mediator->isSoundPlaying());
    EXPECT_EQ(clock.runningTimers(), 0);
    clock.advance(20000);
    EXPECT_EQ(closes(), 0);
}

}  // namespace
