/*
 * Runs the real Pub popup navigator and its own popups in a 540 x 960 window, and checks their
 * places, texts, answers and handling by mouse, finger and wheel. Tests send a request, fetch the
 * popup with open(), act on its named children and compare the log of replies. Later tests turn
 * the window to 960 x 540, where the tall popups have to scroll. Pictures are saved on the way for
 * checking by eye.
 */
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QScrollBar>
#include <QWheelEvent>

#include "PopupFixture.h"
#include "ScreenShots.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/view/component/popup/Pub_ConfirmDialog.h"
#include "pub/view/component/popup/Pub_ConfirmStartWaitDialog.h"
#include "pub/view/component/popup/Pub_NotifyDialog.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "room/constant/RoomMsgConst.h"
#include "room/view/kit/ImageButton.h"

namespace {

using C = Pub_AppConst;

class PubPopupNavigatorTest : public PopupFixture<Pub_DialogNavigatorMediator> {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The replies these popups can cause. Tests that expect an empty log rely on this list, so
        // a new reply must be added here before its absence can be checked.
        listen({C::VIEW_SHOW_STORE, C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE, C::VIEW_CONFIRMED_START_WAIT,
                C::VIEW_ACCEPT_CONFIRM_EXIT, C::VIEW_REFUSE_CONFIRM_EXIT, C::VIEW_CLICK_CLOSE_CAMERA_SETTING,
                C::VIEW_IGNORE_SHOW_VIDEO_SETTING, C::VIEW_IGNORE_SHOW_PROFILE, C::VIEW_CLICK_CLOSE_PROFILE,
                C::VIEW_CLICK_CLOSE_VIDEO_SETTING});
    }
    // Asks for the exit confirmation. The pair of values picks the question and is sent back with
    // the answer.
    void confirmExit(int chatMode, int stat) {
        send(C::CONTROLLER_SHOW_CONFIRM_EXIT, {{"chat_mode", chatMode}, {"stat", stat}});
    }
};

// Each popup of this navigator opens on its notification, looks finished, and is placed as its
// row says.
TEST_F(PubPopupNavigatorTest, OpensEachPopupWhereItBelongs) {
    // Kept to show at the end that opening and closing popups doesn't move or resize the view
    // beneath.
    const QRect view = viewRect();
    struct Case {
        QString notification;
        QVariantMap body;
        QString kind;
        // Whether a modal layer is expected. It is checked in both directions, so a popup that
        // wrongly gains a layer fails too.
        bool modal;
        QRect geometry;  // pixels at 240 dpi
        QString screen;
    };
    // Two kinds of placement appear. Bands are centred in the height, as (960 - 242) / 2 = 359 for
    // the notice; tall sheets start 60 pixels down and fill the rest, 960 - 60 = 900.
    const QList<Case> cases{
        {C::VIEW_SHOW_NEED_UPDATE, {}, "Pub_NeedVersionUpDialog", true,
         {0, (960 - 255) / 2, 540, 255}, "pub_need_update"},
        {C::VIEW_SHOW_ALREADY_LOGGED_IN, {}, "Pub_NotifyDialog", true,
         {0, (960 - 242) / 2, 540, 242}, "pub_already_logged_in"},
        {C::VIEW_SHOW_STEP_FAILED, {{"title", Pub_MsgConst::STEP_FAILED_TITLE},
                                     {"message", Pub_MsgConst::STEP_FAILED_WAIT_INFO}},
         "Pub_NotifyDialog", true, {0, (960 - 242) / 2, 540, 242}, "pub_step_failed"},
        {C::CONTROLLER_SHOW_CONFIRM_EXIT, {{"chat_mode", 0}, {"stat", 1}}, "Pub_ConfirmDialog", true,
         {0, (960 - 271) / 2, 540, 271}, "pub_confirm_exit"},
        {C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 1}}, "Pub_ConfirmStartWaitDialog", true,
         {0, 60, 540, 900}, "pub_confirm_start_rendezvous"},
        {C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}}, "Pub_ConfirmStartWaitDialog", true,
         {0, 60, 540, 900}, "pub_confirm_start_wait"},
        {C::VIEW_SHOW_EXPLANE_PREPARE_MODE, {}, "Pub_ExplanePreviewModeDialog", false,
         {0, 60, 540, 900}, "pub_explane_prepare_mode"},
    };
    for (const Case& c : cases) {
        send(c.notification, c.body);
        room::RoomPopup* popup = open(c.kind);
        ASSERT_NE(popup, nullptr) << c.kind.toStdString();
        EXPECT_EQ(popup->geometry(), c.geometry) << c.kind.toStdString();
        EXPECT_EQ(ui::PopupLayer::modalLayerOf(popup) != nullptr, c.modal) << c.kind.toStdString();
        EXPECT_TRUE(popup->isCreated());
        EXPECT_TRUE(saveScreen(navigator.get(), c.screen));
        // Clears the screen between rows. Without it, a kind that appears in two rows would still
        // be open from the first, and open() would return the old popup.
        send(C::VIEW_SHOW_END_VIEW);
        EXPECT_EQ(openCount(), 0);
    }
    EXPECT_EQ(view, viewRect());
    EXPECT_TRUE(log->sent.isEmpty());
}

// The question depends on both values: chat mode 0 asks about preparing at stat 0 and about
// waiting at stat 1, while modes 4 and 5 ask about leaving the chat. The remaining pairs tried
// here, such as mode 0 with stat 2, open a dialog with empty title and message whose buttons still
// answer.
TEST_F(PubPopupNavigatorTest, ExitConfirmationAsksByStateAndAnswersWithItsRecord) {
    struct Case {
        int chatMode, stat;
        QString message;
    };
    for (const Case& c : {Case{0, 0, Pub_MsgConst::CONFIRM_EXIT_PREPARE}, Case{0, 1, Pub_MsgConst::CONFIRM_EXIT_WAIT},
                          Case{4, 2, RoomMsgConst::CONFIRM_EXIT_CHAT}, Case{5, 0, RoomMsgConst::CONFIRM_EXIT_CHAT},
                          Case{0, 2, QString()}, Case{6, 0, QString()}}) {
        // Emptied each round, so that the first body read below belongs to this round's answer.
        log->sent.clear();
        log->bodies.clear();
        confirmExit(c.chatMode, c.stat);
        auto* dialog = static_cast<Pub_ConfirmDialog*>(open("Pub_ConfirmDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->message(), c.message) << c.chatMode << "," << c.stat;
        EXPECT_EQ(dialog->title(), c.message.isEmpty() ? QString() : RoomMsgConst::CONFIRM_TITLE);
        EXPECT_FALSE(dialog->base()->closeButton()->isVisible());
        click<room::ImageButton>(dialog, "yes_btn");
        EXPECT_EQ(openCount(), 0);
        ASSERT_EQ(log->sent, QStringList{C::VIEW_ACCEPT_CONFIRM_EXIT});
        // The request's own values come back together with the name of the notification that
        // opened the dialog, so the receiver can tell what was confirmed.
        EXPECT_EQ(log->bodies.first(), (QVariantMap{{"chat_mode", c.chatMode}, {"stat", c.stat},
                                                   {"trigger", "controller_show_confirm_exit"}}));
    }
    // The loop only ever accepts; this covers the refusing button.
    confirmExit(0, 0);
    click<room::ImageButton>(open("Pub_ConfirmDialog"), "no_btn");
    EXPECT_EQ(log->sent.last(), C::VIEW_REFUSE_CONFIRM_EXIT);
}

TEST_F(PubPopupNavigatorTest, TwoModalPopupsDarkenTheScreenOnce) {
    confirmExit(0, 0);
    send(C::VIEW_SHOW_ALREADY_LOGGED_IN);
    room::RoomPopup* first = open("Pub_ConfirmDialog");
    room::RoomPopup* second = open("Pub_NotifyDialog");
    ASSERT_TRUE(first && second);
    // Only the first layer is dark. The second is fully transparent, since two layers of 0.4 would
    // darken the screen further.
    EXPECT_DOUBLE_EQ(ui::PopupLayer::modalLayerOf(first)->style().opacity, 0.4);
    EXPECT_DOUBLE_EQ(ui::PopupLayer::modalLayerOf(second)->style().opacity, 0.0);
    click<room::ImageButton>(first, "no_btn");
    ASSERT_EQ(open("Pub_NotifyDialog"), second);
    // Closing the first popup doesn't hand its darkness on: the remaining layer keeps the opacity
    // of 0.0 it opened with, but still covers the whole window.
    EXPECT_DOUBLE_EQ(ui::PopupLayer::modalLayerOf(second)->style().opacity, 0.0);
    EXPECT_EQ(ui::PopupLayer::modalLayerOf(second)->geometry(), navigator->rect());
}

TEST_F(PubPopupNavigatorTest, StartWaitConfirmationKeepsItsFirstRequest) {
    send(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 1}});
    room::RoomPopup* first = open("Pub_ConfirmStartWaitDialog");
    auto* start = first->findChild<room::ImageButton*>("start_btn");
    ASSERT_NE(start, nullptr);
    // The button's picture tells which request the dialog was built from, here the one with
    // meet_flg 1.
    EXPECT_EQ(start->source(), Pub_ConfirmStartWaitDialog::BtnImgMeetOn());
    // Dropped because a confirmation is open. The answer below must still carry meet_flg 1, not
    // the 0 of this later request.
    send(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}});
    EXPECT_EQ(openCount(), 1);
    click<room::ImageButton>(first, "start_btn");
    ASSERT_EQ(log->sent, QStringList{C::VIEW_CONFIRMED_START_WAIT});
    EXPECT_EQ(log->bodies.first().value("meet_flg").toInt(), 1);

    // Once the first dialog has closed, a new request is taken with its own values, so the other
    // picture is expected.
    send(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}});
    room::RoomPopup* again = open("Pub_ConfirmStartWaitDialog");
    EXPECT_EQ(again->findChild<room::ImageButton*>("start_btn")->source(),
              Pub_ConfirmStartWaitDialog::BtnImgMeetOff());
    click<room::ImageButton>(again, "close_btn");
    EXPECT_EQ(openCount(), 0);
    // Still the one entry from the start button: the close button sends none of the names listened
    // to.
    EXPECT_EQ(log->sent.size(), 1);
}

TEST_F(PubPopupNavigatorTest, NoticeClosesOnlyByItsCloseButtonAndSendsNothing) {
    send(C::VIEW_SHOW_ALREADY_LOGGED_IN);
    auto* notice = static_cast<Pub_NotifyDialog*>(open("Pub_NotifyDialog"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title(), Pub_MsgConst::ALREADY_LOGGED_IN_TITLE);
    EXPECT_EQ(notice->message(), Pub_MsgConst::ALREADY_LOGGED_IN_MESSAGE);
    // No button name is passed, so only the message's place and full height are checked.
    expectFramedLayout(notice, "msg");
    click<room::ImageButton>(notice, "close_btn");
    EXPECT_EQ(openCount(), 0);
    EXPECT_TRUE(log->sent.isEmpty());
}

// Update prompts stack, so two requests open two. Answering one sends a single store request and
// leaves the other open.
TEST_F(PubPopupNavigatorTest, VersionUpdateOkOpensTheStoreOnce) {
    send(C::VIEW_SHOW_NEED_UPDATE);
    send(C::VIEW_SHOW_NEED_UPDATE);
    EXPECT_EQ(openCount(), 2);
    room::RoomPopup* prompt = open("Pub_NeedVersionUpDialog");
    EXPECT_FALSE(prompt->findChild<room::ImageButton*>("close_btn")->isVisible());
    expectFramedLayout(qobject_cast<room::FramedPopup*>(prompt), "message", "ok_btn");
    // The point is 80 pixels left of the centre and 20 below it. tapAt clicks whatever widget lies
    // there, so another widget covering this part of the button would make the test fail.
    tapAt(prompt->findChild<room::ImageButton*>("ok_btn"), {-80, 20});
    EXPECT_EQ(log->sent, QStringList{C::VIEW_SHOW_STORE});
    EXPECT_EQ(openCount(), 1);
}

// Each tap lands where a finger does, anywhere on the close button's disc, on whatever widget
// of the window lies there.
TEST_F(PubPopupNavigatorTest, ExplanationCloseAsksForTheFollowUpEveryTime) {
    // Offsets in pixels from the centre, reaching out to about 18: the diagonal (-13, 13) lies at
    // the square root of 338, roughly 18.4.
    const QList<QPoint> fromCentre{{0, 0}, {15, 0}, {0, 18}, {-18, 0}, {0, -15}, {11, 11}, {-13, 13}};
    for (const QPoint& offset : fromCentre) {
        log->sent.clear();
        send(C::VIEW_SHOW_EXPLANE_PREPARE_MODE);
        room::RoomPopup* explanation = open("Pub_ExplanePreviewModeDialog");
        ASSERT_NE(explanation, nullptr);
        tapAt(explanation->findChild<room::ImageButton*>("close_btn"), offset);
        EXPECT_EQ(log->sent, QStringList{C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE})
            << offset.x() << "," << offset.y() << " from the centre";
        EXPECT_EQ(open("Pub_ExplanePreviewModeDialog"), nullptr);
        // The tap has already closed the explanation; this makes sure that nothing is left open
        // for the next offset.
        send(C::VIEW_SHOW_END_VIEW);
    }
}

// The explanation's text scrolls when the view is too short for it, as on a phone turned
// sideways: turned by the wheel to its end, its last check point is in sight, whole.
TEST_F(PubPopupNavigatorTest, TheExplanationScrollsToItsLastCheckPointInEitherOrientation) {
    struct Case {
        const char* shot;
        QSize window;
        // Whether the text is too tall for this window, and so whether the scroll bar has a range
        // at all.
        bool scrolls;
    };
    const Case cases[] = {{"pub_explanation_portrait", {540, 960}, false},
                          {"pub_explanation_landscape", {960, 540}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // The window is turned before the popup opens, so the popup is laid out for this size from
        // the start.
        navigator->resize(c.window);
        send(C::VIEW_SHOW_EXPLANE_PREPARE_MODE);
        settle();
        room::RoomPopup* explanation = open("Pub_ExplanePreviewModeDialog");
        auto* scroller = explanation->findChild<QScrollArea*>("scroller");
        ASSERT_NE(scroller, nullptr);
        auto* message = scroller->findChild<QLabel*>("message");
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(explanation->rect().contains(scroller->geometry()));
        EXPECT_EQ(scroller->verticalScrollBar()->maximum() > 0, c.scrolls);
        // The label must be as tall as its wrapped text needs at this width. Otherwise its last
        // lines would be cut off, and scrolling to the end would not reveal them.
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
        EXPECT_TRUE(saveScreen(navigator.get(), c.shot));
        // Forty turns are meant to be more than enough. The scroll bar stops at its maximum, so
        // surplus turns change nothing, and in portrait none of them moves the text.
        for (int turn = 0; turn < 40; ++turn) {
            const QPoint at = scroller->viewport()->rect().center();
            // An angle delta of -120 is one ordinary wheel notch towards the user, which scrolls
            // down.
            QWheelEvent wheel(at, scroller->viewport()->mapToGlobal(at), {}, {0, -120},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scroller->viewport(), &wheel);
        }
        settle();
        // The label's lower edge in viewport coordinates. With a label 800 high whose top is
        // scrolled 300 above the viewport, this gives 500, which has to fit within the viewport's
        // height.
        const int bottom = message->mapTo(scroller->viewport(), QPoint(0, message->height())).y();
        EXPECT_LE(bottom, scroller->viewport()->height()) << "the last check point is in sight";
        if (c.scrolls) {
            EXPECT_TRUE(saveScreen(navigator.get(), QString(c.shot) + "_scrolled"));
        }
        // Closes the popup, so that the next case opens a new one in its own window size.
        click<room::ImageButton>(explanation, "close_btn");
    }
}

// On a phone the text is dragged, not wheeled: on the short view of a phone turned sideways,
// the explanation and the start-wait confirmation follow a finger drawn up over their text, as
// the chat history does, and the drag presses nothing it passes over.
TEST_F(PubPopupNavigatorTest, ScrollingPopupsFollowADragOfTheirText) {
    // One popup to drag: the request that opens it, its kind, and the button that closes it
    // afterwards.
    struct Case {
        QString show;
        QVariantMap body;
        QString kind;
        QString close;
    };
    const Case cases[] = {
        {C::VIEW_SHOW_EXPLANE_PREPARE_MODE, {}, "Pub_ExplanePreviewModeDialog", "close_btn"},
        {C::VIEW_SHOW_CONFIRM_START_WAIT,
         {{"meet_flg", 0}},
         "Pub_ConfirmStartWaitDialog",
         "close_btn"},
    };
    // Only the low window gives both popups something to scroll; the range check in the loop
    // depends on it.
    navigator->resize(960, 540);
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        send(c.show, c.body);
        room::RoomPopup* popup = open(c.kind);
        ASSERT_NE(popup, nullptr);
        auto* scroller = popup->findChild<QScrollArea*>("scroller");
        ASSERT_NE(scroller, nullptr);
        // Without a range the drag could not move anything, so the test stops here and doesn't
        // fail later with a less clear message. The position must also start at 0 for the check
        // after the drag to mean something.
        ASSERT_GT(scroller->verticalScrollBar()->maximum(), 0);
        ASSERT_EQ(scroller->verticalScrollBar()->value(), 0);
        log->sent.clear();

        QWidget* viewport = scroller->viewport();
        // Starts a fifth of the way down and moves up 150 pixels. In a viewport 400 high that runs
        // from 80 to -70, so the finger may leave through the top edge.
        const QPoint from(viewport->width() / 2, viewport->height() / 5);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // At a finger's pace: the scroller moves its content on its own frame timer.
        for (int step = 1; step <= 10; ++step) {
            // Ten moves of 15 pixels, 20 ms apart, make a drag of about 200 ms. Sent all at once,
            // they would give the scroller's timer no time to follow.
            QTest::mouseMove(viewport, from + QPoint(0, -step * 15));
            QTest::qWait(20);
        }
        // Released where the last move ended, 10 * 15 = 150 pixels up, so the release adds no jump
        // of its own.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, -150));
        // The content may still be catching up after the release. The wait ends as soon as the
        // position has changed and gives up after five seconds.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return scroller->verticalScrollBar()->value() > 0; }, 5000));
        // A drag that counted as a click on something under the finger would show up here as a
        // reply.
        EXPECT_TRUE(log->sent.isEmpty()) << log->sent.join(' ').toStdString();
        // Also shows that ordinary clicks still work after a drag.
        click<room::ImageButton>(popup, c.close);
    }
}

// A turn of the phone: the confirmation follows the view, the notice keeps its size but stays
// inside the window so its close button can still be reached.
TEST_F(PubPopupNavigatorTest, TurningKeepsModalPopupsInsideTheWindow) {
    // All three popups are open before the turn, since the test is about popups that have to adapt
    // while they are shown.
    send(C::VIEW_SHOW_ALREADY_LOGGED_IN);
    confirmExit(0, 1);
    send(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}});
    navigator->resize(960, 540);
    settle();
    const QRect window = navigator->rect();
    room::RoomPopup* confirm = open("Pub_ConfirmDialog");
    // Takes the new width of 960 and is centred again: (540 - 271) / 2 gives 134.
    EXPECT_EQ(confirm->geometry(), QRect(0, (540 - 271) / 2, 960, 271));
    room::RoomPopup* notice = open("Pub_NotifyDialog");
    EXPECT_TRUE(window.contains(notice->geometry()));
    // The notice keeps its portrait width of 540 and doesn't stretch to 960.
    EXPECT_EQ(notice->width(), 540);
    room::RoomPopup* startWait = open("Pub_ConfirmStartWaitDialog");
    // Still 60 pixels from the top, with the height cut to what is left: 540 - 60 = 480.
    EXPECT_EQ(startWait->geometry(), QRect(0, 60, 960, 480));
    // The layers must grow with the window. One left at 540 x 960 would leave the right part of
    // the turned window uncovered.
    for (auto* popup : {confirm, notice}) {
        EXPECT_EQ(ui::PopupLayer::modalLayerOf(popup)->geometry(), window);
    }
    EXPECT_TRUE(saveScreen(navigator.get(), "pub_popups_turned"));

    // On the short view the start button is scrolled into sight and still answers.
    auto* scroller = startWait->findChild<QScrollArea*>("scroller");
    ASSERT_NE(scroller, nullptr);
    // Shows that the dialog really is too tall here; otherwise the scrolling below would prove
    // nothing.
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    auto* start = startWait->findChild<room::ImageButton*>("start_btn");
    // Scrolls just far enough to show the button. The check that follows requires a position above
    // 0, so the button was out of sight before.
    scroller->ensureWidgetVisible(start);
    settle();
    EXPECT_GT(scroller->verticalScrollBar()->value(), 0);
    // Each popup has its own way out: the confirmation hides its close button, so it is refused
    // with "no_btn", while the notice has only "close_btn".
    for (auto* popup : {confirm, notice}) click<room::ImageButton>(popup, popup == confirm ? "no_btn" : "close_btn");
    click<room::ImageButton>(startWait, "start_btn");
    // Refusing the confirmation has already logged an entry, so only the last one is compared.
    EXPECT_EQ(log->sent.last(), C::VIEW_CONFIRMED_START_WAIT);
}

TEST_F(PubPopupNavigatorTest, EndOfSessionAndRelaunchCloseEverythingQuietly) {
    confirmExit(0, 0);
    send(C::VIEW_SHOW_ALREADY_LOGGED_IN);
    send(C::VIEW_SHOW_EXPLANE_PREPARE_MODE);
    send(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}});
    // Three modal popups and the explanation, which is not modal. The count of normal popups is
    // printed on failure to tell which group is off.
    EXPECT_EQ(openCount(), 4) << mediator->normalDialogs().size();
    send(C::VIEW_SHOW_END_VIEW);
    EXPECT_EQ(openCount(), 0);
    // The layers have to be deleted together with their popups, not just hidden, because a hidden
    // child would still be found.
    EXPECT_EQ(navigator->findChildren<ui::ModalLayer*>().size(), 0);

    send(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}});
    EXPECT_EQ(openCount(), 1);  // the single-instance rule starts afresh
    // Called directly and not through send(), so settle() has to follow for the deferred deletions
    // to happen before counting.
    mediator->releaseQuietly();
    settle();
    EXPECT_EQ(openCount(), 0);
    EXPECT_TRUE(log->sent.isEmpty());
}

// Holds only the number of names, so swapping one name for another goes unnoticed here. Adding or
// removing a name in the navigator's tables means changing this count.
TEST_F(PubPopupNavigatorTest, ListensToTheNotificationsOfItsTables) {
    EXPECT_EQ(mediator->listNotificationInterests().size(), 23);
}

}  // namespace
