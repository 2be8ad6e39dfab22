/*
 * Drives the video chat screen, its message log and its two video widgets with notifications,
 * clicks and a fake soft keyboard, then checks the widgets and the notifications sent in reply.
 * The tests also play the model and controller: a click sends a request, and the test sends the
 * answer that lets the screen change. SetUp() places the chat over a user list, so that closing it
 * has a screen to return to. Separate suites cover the platform keyboard, a MainVideoMediator with
 * no core around it, and a connection lost before the screen opens.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QTest>

#include "ScreenFixture.h"
#include "app/constant/AppConst.h"
#include "app/constant/CameraListBody.h"
#include "app/model/RtmpProxy.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/component/VideoChatView.h"
#include "app/view/component/subview/MainVideo.h"
#include "app/view/component/subview/MessageListModel.h"
#include "app/view/component/subview/MessageListView.h"
#include "app/view/component/subview/SubVideo.h"
#include "app/view/mediator/MainVideoMediator.h"
#include "app/view/mediator/SubVideoMediator.h"
#include "app/view/mediator/VideoChatViewMediator.h"
#include "platform/runtime/FakeSoftKeyboard.h"
#include "platform/runtime/QtSoftKeyboard.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/TextInput.h"
#include "support/QtPrinters.h"

using C = AppConst;

namespace {

class VideoChatScreenTest : public ScreenFixture {
protected:
    // A failed assertion here returns from SetUp(), and the framework then skips the test body, so
    // the tests can use chat and mediator without checking them for null.
    void SetUp() override {
        ScreenFixture::SetUp();
        send(C::VIEW_SHOW_USER_LIST_VIEW, QVariantMap{{"handle_name", "me"}});
        settle();
        send(C::MODEL_SHOW_VIDEO_CHAT_VIEW);
        settle();
        chat = topAs<VideoChatView>();
        ASSERT_TRUE(chat);
        mediator = core->retrieveMediator<VideoChatViewMediator>(VideoChatViewMediator::NAME).get();
        ASSERT_TRUE(mediator);
    }
    ui::TextInput* input() const { return chat->inputMsg(); }
    // Focus comes first because it empties the placeholder; selectAll() then makes the typed keys
    // replace whatever text is left.
    void type(const QString& text) {
        input()->setFocus();
        input()->selectAll();
        QTest::keyClicks(input(), text);
    }
    void clickSend() { QTest::mouseClick(chat->findChild<QPushButton*>("send_msg"), Qt::LeftButton); }
    int sent(const QString& name) const { return log->count(name); }

    // Both are plain pointers that own nothing. They belong to the chat opened in SetUp() and are
    // not to be used once that screen has been closed.
    VideoChatView* chat = nullptr;
    VideoChatViewMediator* mediator = nullptr;
};

TEST_F(VideoChatScreenTest, OpeningAsksForMediaInOrderAndShowsThePlaceholder) {
    QStringList opening;
    for (const auto& e : log->entries) {
        if (QStringList{C::VIEW_ACTIVE_CURRENT_VIEW, C::VIEW_PUBLISH_START, C::VIEW_PUBLISH_VIDEO,
                        C::VIEW_PUBLISH_AUDIO, C::VIEW_PLAY_START}
                .contains(e.name))
            opening << e.name;
    }
    // The user list opened in SetUp() has logged an activation of its own, so only the last five
    // matching entries belong to the chat. Their order matters: activation, publishing start,
    // video, audio, then play.
    EXPECT_EQ(opening.mid(opening.size() - 5),
              (QStringList{C::VIEW_ACTIVE_CURRENT_VIEW, C::VIEW_PUBLISH_START, C::VIEW_PUBLISH_VIDEO,
                           C::VIEW_PUBLISH_AUDIO, C::VIEW_PLAY_START}));
    EXPECT_EQ(input()->text(), "Input text here...");
    EXPECT_EQ(input()->textColor(), "0xCCCCCC");
    EXPECT_EQ(chat->chatLogArea()->count(), 0);
    EXPECT_TRUE(chat->swallowsBackKey());
}

TEST_F(VideoChatScreenTest, TypedTextIsSentFilteredUntrimmedAndOnlyWhenThereIsSome) {
    struct Case {
        QString typed;
        bool sends;
        QString msg;
    };
    const std::vector<Case> cases{
        {"   ", false, {}},
        {"Input text here...", false, {}},
        {"  hi  ", true, "  hi  "},
        {QStringLiteral("a\u00A9b"), true, "a?b"},
    };
    for (const Case& c : cases) {
        // Clearing the log lets each case expect a plain 1 or 0 and keeps last() from finding the
        // message of an earlier case.
        log->entries.clear();
        input()->setText(c.typed);
        clickSend();
        ASSERT_EQ(sent(C::VIEW_REQUEST_SEND_MESSAGE), c.sends ? 1 : 0) << c.typed.toStdString();
        if (c.sends) {
            EXPECT_EQ(log->last(C::VIEW_REQUEST_SEND_MESSAGE).value("msg"), c.msg);
        }
        EXPECT_EQ(input()->text(), c.typed) << "sending changes nothing on the screen";
        EXPECT_EQ(chat->chatLogArea()->count(), 0);
    }
    // The field returns to the placeholder on the report of success, not on the click, so a
    // message that failed to go out is still there to send again.
    send(C::MODEL_SUCCESS_SEND_MESSAGE);
    EXPECT_EQ(input()->text(), "Input text here...");
}

TEST_F(VideoChatScreenTest, FocusEmptiesThePlaceholderAndLeavingRestoresIt) {
    input()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(input()->text(), "");
    EXPECT_EQ(input()->textColor(), "0x000000");
    chat->findChild<QPushButton*>("send_msg")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(input()->text(), "Input text here...");
    EXPECT_EQ(input()->textColor(), "0xCCCCCC");
    type("hello");
    chat->findChild<QPushButton*>("send_msg")->setFocus();
    QApplication::processEvents();
    // A field left with typed text has the colour value 0x000001, which differs from the 0x000000
    // of a field just entered and from the placeholder's 0xCCCCCC, so the three states can be told
    // apart.
    EXPECT_EQ(input()->textColor(), "0x000001");
}

TEST_F(VideoChatScreenTest, LinesArriveAtTheEndAndALineBeforeTheListIsHeldForIt) {
    send(C::MODEL_GET_MESSAGE, {{"message", "<b>one</b>"}});
    send(C::MODEL_GET_MESSAGE, {{"message", "two"}});
    ASSERT_EQ(chat->chatLogArea()->count(), 2);
    // The markup is stored as it came. The whole map is compared, so the backgroundColor key has
    // to be present even though its value is unset.
    EXPECT_EQ(chat->chatLogArea()->lines()->record(0),
              (QVariantMap{{"message", "<b>one</b>"}, {"backgroundColor", QVariant()}}));
    EXPECT_EQ(mediator->chatLines().last().toMap().value("message"), "two");

    // A second screen whose creation has not completed yet.
    send(C::VIEW_CLOSE_VIDEO_CHAT_VIEW);
    settle();
    // The view is built by hand, not by the navigator, so that the test decides when
    // createComplete is emitted and can slip a message in before it.
    auto* early = new VideoChatView(core, [](shared::ScreenView* v) {
        return std::make_shared<VideoChatViewMediator>(static_cast<VideoChatView*>(v));
    });
    early->setParent(window.get());
    early->initialize();
    send(C::MODEL_GET_MESSAGE, {{"message", "early"}});
    emit early->createComplete();
    ASSERT_EQ(early->chatLogArea()->count(), 1);
    EXPECT_EQ(early->chatLogArea()->lines()->record(0).value("message"), "early");
    // No navigator holds this view, so the test stands in for one: it emits the removal signal
    // first and then deletes the widget.
    emit early->removeFromNavigator();
    delete early;
}

// A long log makes no widget per line; each new line is shown whole at the bottom, also after
// the user has dragged back to older lines; a line grows with its wrapped text.
TEST_F(VideoChatScreenTest, ALongLogMakesNoWidgetPerLineAndShowsTheNewest) {
    MessageListView* lines = chat->chatLogArea();
    settle();
    // The count is taken after the screen has come to rest, so that widgets made while opening are
    // not mistaken for widgets made by the lines.
    const qsizetype widgets = chat->findChildren<QWidget*>().size();
    for (int i = 0; i < 3000; ++i) send(C::MODEL_GET_MESSAGE, {{"message", "line " + QString::number(i)}});
    const QString wrapped = QString("とても長いメッセージ").repeated(8);
    send(C::MODEL_GET_MESSAGE, {{"message", wrapped}});
    settle();
    EXPECT_EQ(chat->findChildren<QWidget*>().size(), widgets);
    ASSERT_EQ(lines->count(), 3001);
    EXPECT_EQ(lines->lines()->record(3000).value("message"), wrapped);
    // An empty rectangle counts as not shown, and a row that is partly cut off fails contains(),
    // so this is true only for a row that is visible in full.
    const auto shownWhole = [&](int row) {
        const QRect rect = lines->rowRect(row);
        return !rect.isEmpty() && lines->viewport()->rect().contains(rect);
    };
    EXPECT_EQ(lines->remainingScrollDistance(), 0);
    EXPECT_TRUE(shownWhole(3000));
    EXPECT_EQ(lines->rowRect(3000).bottom(), lines->viewport()->rect().bottom());
    // The factor of 3/2 separates wrapped text from small differences in height: if a single line
    // were 20 pixels high, the wrapped row would have to exceed 30.
    EXPECT_GT(lines->rowRect(3000).height(), lines->rowRect(2999).height() * 3 / 2) << "wrapped";
    shoot("video_chat_long_log");

    lines->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(shownWhole(0));
    // There is no settle() after this line, so the jump from the oldest row to the new one must be
    // done by the time send() returns.
    send(C::MODEL_GET_MESSAGE, {{"message", "newest"}});
    EXPECT_FALSE(shownWhole(0));
    EXPECT_TRUE(shownWhole(3001));
    EXPECT_EQ(lines->remainingScrollDistance(), 0);
}

// The log takes no taps: a tap anywhere on it, on a line or beside one, sends nothing.
TEST_F(VideoChatScreenTest, TapsOnTheLogSendNothing) {
    send(C::MODEL_GET_MESSAGE, {{"message", "こんにちは <b>&amp;</b>"}});
    send(C::MODEL_GET_MESSAGE, {{"message", QString("長いメッセージ").repeated(6)}});
    settle();
    shoot("video_chat_lines");
    MessageListView* lines = chat->chatLogArea();
    const QRect row = lines->rowRect(0);
    ASSERT_FALSE(row.isEmpty());
    const QRect area = lines->viewport()->rect();
    // The points cover the first row's corners and centre, the second row, and a spot just above
    // the viewport's lower edge. bottomRight() of a QRect is its last pixel, so that point still
    // lies on the row.
    const QPoint points[] = {row.topLeft() + QPoint(1, 1), row.center(), row.bottomRight(),
                             lines->rowRect(1).center(), QPoint(area.center().x(), area.bottom() - 1)};
    for (const QPoint& at : points) {
        log->entries.clear();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at);
        settle();
        EXPECT_TRUE(log->entries.empty()) << at.x() << "," << at.y();
    }
    EXPECT_EQ(lines->count(), 2);
}

// Dragged down, as a finger pulls it, the log shows older lines.
TEST_F(VideoChatScreenTest, DraggingTheLogScrollsBackToOlderLines) {
    for (int i = 0; i < 40; ++i) send(C::MODEL_GET_MESSAGE, {{"message", QString::number(i)}});
    settle();
    MessageListView* lines = chat->chatLogArea();
    ASSERT_EQ(lines->remainingScrollDistance(), 0);
    QWidget* viewport = lines->viewport();
    // The press lands in the upper quarter to leave room below for the drag, ten steps of 20
    // pixels, 200 in all.
    const QPoint from(viewport->width() / 2, viewport->height() / 4);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(viewport, from + QPoint(0, step * 20));
        settle();
    }
    // The scroller moves the log on its own animation frames, while the finger holds it and
    // after it has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines->remainingScrollDistance() > 100; }, 10000))
        << lines->remainingScrollDistance();
    // The release is at the position of the last move, so it adds no movement of its own.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, 200));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Both conditions must hold together: the scroller has stopped, and the log is still
            // more than 100 away from its end. A log that sprang back to the newest line after the
            // release would fail.
            return QScroller::scroller(viewport)->state() == QScroller::Inactive &&
                   lines->remainingScrollDistance() > 100;
        },
        10000))
        << lines->remainingScrollDistance();
    EXPECT_EQ(log->count(C::VIEW_REQUEST_SEND_MESSAGE), 0);
}

TEST_F(VideoChatScreenTest, ChatColumnStartsBelowTheVideoAndInputRow) {
    ASSERT_GT(chat->chatLogAreaAndControllArea()->y(), chat->videoArea()->height())
        << "laid out at the first sizing";
    chat->videoArea()->resize(chat->width(), 400);
    const int gap = chat->chatViewGap();
    // The column starts under the video, a gap, the input row and a second gap. With a row of 50
    // and a gap of 10 that is 400 + 50 + 20 = 470, and the column takes the rest of the screen's
    // height.
    const int top = 400 + chat->chatArea()->height() + 2 * gap;
    EXPECT_EQ(chat->chatLogAreaAndControllArea()->y(), top);
    EXPECT_EQ(chat->chatLogAreaAndControllArea()->height(), chat->height() - top);
}

TEST_F(VideoChatScreenTest, SoftKeyboardLiftsTheInputRowAndPutsItBack) {
    QWidget* row = chat->chatArea();
    const int y = row->y();
    const int bottom = y + row->height();
    emit chat->softKeyboardActivate(0);
    EXPECT_EQ(row->y(), y) << "a keyboard edge of 0 moves nothing";
    // The signal carries the keyboard's top edge. An edge equal to the row's bottom only touches
    // the row, so nothing has to move.
    emit chat->softKeyboardActivate(bottom);
    EXPECT_EQ(row->y(), y) << "the row is above the keyboard";
    emit chat->softKeyboardDeactivate();
    EXPECT_EQ(row->y(), y) << "nothing remembered yet";
    // The keyboard now covers the lowest 50 pixels of the row, which rises by those 50, and the
    // place it left is remembered.
    emit chat->softKeyboardActivate(bottom - 50);
    EXPECT_EQ(row->y(), bottom - 50 - row->height());
    EXPECT_EQ(mediator->originalInputTextY(), y);
    // A second lift must not overwrite the remembered place. If it did, the row would come back to
    // y - 50, where the first lift had put it, and not to y.
    emit chat->softKeyboardActivate(bottom - 80);
    emit chat->softKeyboardDeactivate();
    EXPECT_EQ(row->y(), y) << "back to the place of the first move";
}

// The screen over a platform whose soft keyboard the test brings up and takes down.
class VideoChatKeyboardTest : public VideoChatScreenTest {
protected:
    // The base SetUp() opens the chat screen, so the fake keyboard has to be installed before it
    // for the screen to find it.
    void SetUp() override {
        runtime::RuntimeServices::installSoftKeyboard(&keyboard);
        VideoChatScreenTest::SetUp();
    }
    // The order is the reverse of SetUp(): the screens go first, then the registration is reset so
    // that it does not point at the keyboard member after the fixture is destroyed.
    void TearDown() override {
        VideoChatScreenTest::TearDown();
        runtime::RuntimeServices::installSoftKeyboard(nullptr);
    }
    // The keyboard from stageTop (window coordinates) to the bottom of the window.
    void raiseKeyboardFrom(int stageTop) {
        keyboard.raise(QRectF(0, stageTop, window->width(), window->height() - stageTop));
    }
    // The row's own y is relative to its parent, while the keyboard is placed in window
    // coordinates, so the row's bottom edge is mapped to the window before they are compared.
    int rowBottomOnStage() const {
        QWidget* row = chat->chatArea();
        return row->mapTo(window.get(), QPoint(0, row->height())).y();
    }
    runtime::FakeSoftKeyboard keyboard;
};

TEST_F(VideoChatKeyboardTest, PlatformKeyboardLiftsTheInputRowOntoItAndPutsItBack) {
    QWidget* row = chat->chatArea();
    const int y = row->y();
    const int bottom = rowBottomOnStage();
    // The cases run in this order and the keyboard is not lowered in between, so the last one
    // moves a keyboard that is already up. The row's bottom ends at the keyboard's top or at its
    // own resting place, whichever is higher on the screen.
    const struct {
        const char* keyboard;
        int stageTop;
        int rowBottom;  // on the stage, after the keyboard came up
    } cases[] = {
        {"below the row", bottom + 40, bottom},
        {"at the row's bottom", bottom, bottom},
        {"over the row", bottom - 60, bottom - 60},
        {"moved higher while up", bottom - 200, bottom - 200},
    };
    for (const auto& c : cases) {
        raiseKeyboardFrom(c.stageTop);
        EXPECT_EQ(rowBottomOnStage(), c.rowBottom) << c.keyboard;
    }
    shoot("o2o_video_chat_keyboard_up");
    keyboard.lower();
    EXPECT_EQ(row->y(), y);
}

TEST_F(VideoChatKeyboardTest, KeyboardWithoutAKnownPlaceMovesNothing) {
    const int y = chat->chatArea()->y();
    // A default rectangle has its top at 0 as well, so neither raise in this test offers a usable
    // edge.
    keyboard.raise(QRectF());
    EXPECT_EQ(chat->chatArea()->y(), y);
    keyboard.raise(QRectF(0, 0, window->width(), window->height()));
    EXPECT_EQ(chat->chatArea()->y(), y) << "a top edge of 0 reads as unknown";
    keyboard.lower();
    EXPECT_EQ(chat->chatArea()->y(), y);
}

TEST_F(VideoChatKeyboardTest, ScreenThatWentNoLongerFollowsTheKeyboard) {
    EXPECT_TRUE(keyboard.isFollowed());
    // The closed view may or may not be deleted by the time settle() returns. The QPointer allows
    // for both, and the row's position is checked only if the view still exists.
    const QPointer<VideoChatView> gone = chat;
    send(C::VIEW_CLOSE_VIDEO_CHAT_VIEW);
    settle();
    EXPECT_FALSE(keyboard.isFollowed());
    raiseKeyboardFrom(window->height() / 2);
    keyboard.lower();
    if (gone) {
        // This is the row's resting place, one gap under the video, so a row that had followed the
        // keyboard would be off it.
        EXPECT_EQ(gone->chatArea()->y(), gone->videoArea()->height() + gone->chatViewGap());
    }
}

// A desktop has no virtual keyboard: typing leaves the input row where it is.
TEST_F(VideoChatScreenTest, DesktopInputMethodShowsNoKeyboardAndNothingMoves) {
    // This instance is not installed for the screen; it is only asked what Qt reports while the
    // text is being typed.
    const runtime::QtSoftKeyboard platform;
    const int y = chat->chatArea()->y();
    type("hello");
    EXPECT_FALSE(platform.isVisible());
    EXPECT_TRUE(platform.rectangle().isEmpty());
    EXPECT_EQ(chat->chatArea()->y(), y);
}

TEST_F(VideoChatScreenTest, MicrophoneButtonAsksAndItsLabelFollowsTheReports) {
    QPushButton* mic = chat->switchMic();
    QTest::mouseClick(mic, Qt::LeftButton);
    // The request names the state that is wanted, not the present one. The microphone starts on,
    // so the first click asks for false; after the report that it is off, the next click asks for
    // true.
    EXPECT_EQ(log->last(C::VIEW_SET_MIC_ON_OFF), (QVariantMap{{"micStatusOn", false}}));
    EXPECT_NE(mic->text(), "マイクOFF") << "only a report changes the label";
    send(C::MODEL_SUCCESS_MIC_OFF);
    EXPECT_EQ(mic->text(), "マイクOFF");
    QTest::mouseClick(mic, Qt::LeftButton);
    EXPECT_EQ(log->last(C::VIEW_SET_MIC_ON_OFF), (QVariantMap{{"micStatusOn", true}}));
    send(C::MODEL_SUCCESS_MIC_ON);
    EXPECT_EQ(mic->text(), "マイクON");
}

TEST_F(VideoChatScreenTest, EndingTheChatRunsToTheConfirmationAndPopsTheScreen) {
    QTest::mouseClick(chat->findChild<QPushButton*>("exit_chat"), Qt::LeftButton);
    EXPECT_EQ(sent(C::VIEW_SHOW_CHAT_FINISH_CHOICE_VIEW), 1);
    // Index 0 closes the choice and lets the chat go on, index 1 asks for its end, and an unknown
    // index such as 7 must not end it either.
    send(C::VIEW_CONFIRM_CHAT_FINISH, {{"index", 0}});
    EXPECT_EQ(sent(C::VIEW_CLOSE_CHAT_FINISH_CHOICE_VIEW), 1);
    send(C::VIEW_CONFIRM_CHAT_FINISH, {{"index", 7}});
    EXPECT_EQ(sent(C::VIEW_REQUEST_END_CHAT), 0);
    send(C::VIEW_CONFIRM_CHAT_FINISH, {{"index", 1}});
    EXPECT_EQ(sent(C::VIEW_REQUEST_END_CHAT), 1);
    send(C::MODEL_FAILED_REQUEST_END_CHAT, {{"message", "no"}});
    EXPECT_EQ(log->last(C::VIEW_SHOW_ERROR_DIALOG), (QVariantMap{{"message", "no"}}));
    // The end can come from this side's accepted request or from the partner. Both lead to the
    // same notification, so two reports make a count of 2.
    send(C::MODEL_SUCCESS_REQUEST_END_CHAT);
    send(C::MODEL_GET_PARTNER_END_CHAT);
    EXPECT_EQ(sent(C::VIEW_END_VIDEO_CHAT), 2);
    send(C::CONTROLLER_SUCCESS_END_VIDEO_CHAT);
    EXPECT_EQ(sent(C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW), 1);
    // The screen stays until the confirmation is closed; that sends the close notification, and
    // the list from SetUp() comes back on top.
    send(C::VIEW_CLOSE_CHAT_FINISH_CONFIRM_VIEW);
    settle();
    EXPECT_EQ(sent(C::VIEW_CLOSE_VIDEO_CHAT_VIEW), 1);
    EXPECT_EQ(top()->objectName(), "UserListView");
}

// Without a connection the list behind the chat cannot work: the chat ends here and the
// connect-error dialog leads to one fresh registration screen, during the chat and after it.
TEST_F(VideoChatScreenTest, ADroppedConnectionEndsTheChatAndLeadsToANewRegistration) {
    // The first round loses the connection during the chat, the second after the partner has ended
    // it, when the finish confirmation has already been asked for.
    for (const bool endedBefore : {false, true}) {
        if (endedBefore) {
            // The first round has left just a registration screen, so the list and the chat are
            // pushed again. The chat member still refers to the first round's screen and is not
            // used here.
            send(C::VIEW_SHOW_USER_LIST_VIEW, QVariantMap{{"handle_name", "me"}});
            send(C::MODEL_SHOW_VIDEO_CHAT_VIEW);
            settle();
            send(C::MODEL_GET_PARTNER_END_CHAT);
            send(C::CONTROLLER_SUCCESS_END_VIDEO_CHAT);
            ASSERT_EQ(sent(C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW), 1);
        }
        const int ends = sent(C::VIEW_END_VIDEO_CHAT);
        const int lists = sent(C::VIEW_REQUEST_ONLINE_USERS);
        send(C::MODEL_FAILED_CONNECT_SERVER);
        if (!endedBefore) {
            EXPECT_EQ(sent(C::VIEW_END_VIDEO_CHAT), ends + 1) << "the chat ends here";
            // The bare core has no commands to answer the end request, so the test sends the
            // controller's success itself. After a loss this must lead to the error dialog and not
            // to the finish confirmation.
            send(C::CONTROLLER_SUCCESS_END_VIDEO_CHAT);
            EXPECT_EQ(sent(C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW), 0);
        } else {
            EXPECT_EQ(sent(C::VIEW_END_VIDEO_CHAT), ends) << "ended once only";
        }
        AppPopupView* dialog = openPopup();
        ASSERT_TRUE(dialog) << endedBefore;
        // className() returns a char pointer; with a std::string on the other side the characters
        // are compared and not the addresses.
        EXPECT_EQ(dialog->metaObject()->className(), std::string("ConfirmDialog"));
        EXPECT_EQ(dialog->titleLabel()->text(), "エラー");
        shoot(endedBefore ? "o2o_chat_connection_lost_after_end" : "o2o_chat_connection_lost");
        QTest::mouseClick(dialog->findChild<QWidget*>("ok_btn"), Qt::LeftButton);
        settle();
        EXPECT_EQ(navigator->length(), 1) << endedBefore;
        EXPECT_EQ(top()->objectName(), "UserRegisterView");
        EXPECT_EQ(sent(C::VIEW_CLOSE_VIDEO_CHAT_VIEW), 0);
        EXPECT_EQ(sent(C::VIEW_REQUEST_ONLINE_USERS), lists) << "no list is built to ask";
        // The second round expects exact counts of 1 and 0 again, so entries of the first must not
        // remain.
        log->entries.clear();
    }
}

TEST_F(VideoChatScreenTest, RefusedCallsShowTheServersReason) {
    for (const QString& failure : {C::MODEL_FAILED_SEND_MESSAGE, C::MODEL_FAILED_REQUEST_CAM_OFF,
                                   C::MODEL_FAILED_REQUEST_CAM_ON,
                                   C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION}) {
        // The failure's own name serves as its message, so a dialog body left from the previous
        // failure cannot pass for this one.
        send(failure, {{"result", 0}, {"message", failure}});
        EXPECT_EQ(log->last(C::VIEW_SHOW_ERROR_DIALOG).value("message"), failure);
    }
    QTest::mouseClick(chat->findChild<QPushButton*>("switch_cam"), Qt::LeftButton);
    EXPECT_EQ(sent(C::VIEW_GET_CAMERA_INFO), 1);
    send(C::CONTROLLER_SUCCESS_GET_CAMERA_INFO, CameraListBody::of({"a"}));
    EXPECT_EQ(CameraListBody::names(log->last(C::VIEW_SHOW_CAMERA_SELECT_VIEW)), QStringList{"a"});
}

// --- the video widgets ---

TEST_F(VideoChatScreenTest, AcceptedTurnsSwapTheSurfaceSidesForQuarterTurns) {
    SubVideo* sub = chat->subVideo();
    // Both sides are integers, so the halves below are cut toward zero: a height of 75 gives -37,
    // not -37.5.
    const int w = sub->width(), h = sub->height();
    struct Case {
        int rotation;
        QRectF surface;
    };
    // The surface is centred on the origin and its sides swap for every listed angle except 0 and
    // 180, even for 45. With w = 100 and h = 60, a turn of 90 gives (-30, -50, 60, 100) and a turn
    // of 0 gives (-50, -30, 100, 60).
    const std::vector<Case> cases{
        {-90, QRectF(-h / 2, -w / 2, h, w)}, {0, QRectF(-w / 2, -h / 2, w, h)},
        {90, QRectF(-h / 2, -w / 2, h, w)},  {180, QRectF(-w / 2, -h / 2, w, h)},
        {270, QRectF(-h / 2, -w / 2, h, w)}, {45, QRectF(-h / 2, -w / 2, h, w)},
    };
    for (const Case& c : cases) {
        send(C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, {{"result", 1}, {"rotation", c.rotation}});
        EXPECT_EQ(sub->clipRotation(), c.rotation);
        EXPECT_EQ(sub->surfaceRect(), c.surface) << c.rotation;
        EXPECT_EQ(log->last(C::VIEW_ADJUST_CAMERA_SIZE).value("rotation"), c.rotation);
    }
}

TEST_F(VideoChatScreenTest, PreviewTapsAskForTheNextTurnFromTheAcceptedOne) {
    SubVideo* sub = chat->subVideo();
    send(C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, {{"rotation", -90}});
    // From -90 each accepted turn adds 90, and 180 is followed by -90. The second click in a round
    // comes before the answer and must ask for the same angle, since the next turn is counted from
    // the last accepted one.
    for (int expected : {0, 90, 180, -90}) {
        QTest::mouseClick(sub, Qt::LeftButton);
        EXPECT_EQ(log->last(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION).value("rotation"), expected);
        QTest::mouseClick(sub, Qt::LeftButton);
        EXPECT_EQ(log->last(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION).value("rotation"), expected)
            << "nothing turns before the answer";
        send(C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, {{"rotation", expected}});
    }
    // 270 and -90 are the same position. Read as -90 it is followed by 0, as in the first round
    // above.
    send(C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, {{"rotation", 270}});
    QTest::mouseClick(sub, Qt::LeftButton);
    EXPECT_EQ(log->last(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION).value("rotation"), 0) << "270 reads -90";
}

TEST_F(VideoChatScreenTest, CameraOnMirrorsTheRearCameraAndAsksForTheStoredTurn) {
    SubVideo* sub = chat->subVideo();
    // Camera number 1 is mirrored by a half turn about the X axis, and number 0 below takes that
    // back. The stored turn is not applied here but sent as a request, so the preview waits for
    // the same answer as after a tap.
    send(C::MODEL_SUCCESS_CAM_ON, {{"cam", QVariant::fromValue<QObject*>(nullptr)}, {"current_cam_number", 1}, {"cam_rotation", -90}});
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->clipRotationX(), 180);
    EXPECT_EQ(sub->clipPosition().y(), sub->height() / 2.0);
    EXPECT_EQ(log->last(C::VIEW_REQUEST_CHANGE_CAMERA_ROTATION), (QVariantMap{{"rotation", -90}}));
    EXPECT_EQ(sub->clipRotation(), 0) << "the preview turns only on the answer";
    send(C::MODEL_SUCCESS_CAM_ON, {{"current_cam_number", 0}, {"cam_rotation", 90}});
    EXPECT_EQ(sub->clipRotationX(), 0);
    send(C::MODEL_SUCCESS_CAM_OFF);
    EXPECT_FALSE(sub->isVisible());
}

TEST_F(VideoChatScreenTest, PartnerRotationMirrorsOnlyThisBuildsDeviceType) {
    MainVideo* main = chat->mainVideo();
    send(C::MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION, {{"rotation", 90}, {"cam_number", 1}, {"partner_device_type", 2}});
    EXPECT_EQ(main->clipRotationX(), 0);
    EXPECT_EQ(main->clipRotation(), 90);
    // The camera number is 1 in both messages, so the partner's device type alone decides about
    // the mirroring: type 2 stays as it is, type 3 is turned by 180. The rotation itself is
    // applied for either type.
    send(C::MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION, {{"rotation", 0}, {"cam_number", 1}, {"partner_device_type", 3}});
    EXPECT_EQ(main->clipRotationX(), 180);
    send(C::MODEL_GET_PARTNER_CAM_OFF);
    EXPECT_FALSE(main->isVisible());
    send(C::MODEL_GET_PARTNER_CAM_ON);
    EXPECT_TRUE(main->isVisible());
}

TEST(MainVideoMediatorAlone, ARotationBeforeTheWidgetIsMadeWaitsForThePlayRecord) {
    // The widget is declared before the mediator that points to it, so it is destroyed after it.
    MainVideo widget;
    widget.resize(200, 100);
    MainVideoMediator mediator(&widget);
    // Neither message can be applied yet, and the second replaces the first: 90 is dropped and 180
    // is held.
    for (int r : {90, 180}) {
        mediator.handleNotification(mvc::Notification(
            C::MODEL_GET_PARTNER_CHANGE_CAMERA_ROTATION,
            {{"rotation", r}, {"cam_number", 1}, {"partner_device_type", 3}}));
    }
    EXPECT_EQ(mediator.partnerRotationInfoBeforCreatComplete().value("rotation"), 180);
    // Making the widget does not apply the held rotation; the clip stays at 0 until the play
    // record arrives.
    widget.initialize();
    EXPECT_EQ(widget.clipRotation(), 0);
    mediator.handleNotification(mvc::Notification(C::MODEL_SUCCESS_PLAY, {{"nsPlay", QVariant()}}));
    EXPECT_EQ(widget.clipRotation(), 180) << "only the last one";
    EXPECT_EQ(widget.clipRotationX(), 180);
    // Once applied, the held record is emptied, so a later play record does not find the old turn
    // again.
    EXPECT_TRUE(mediator.partnerRotationInfoBeforCreatComplete().isEmpty());
}

}  // namespace

namespace {

TEST(MainVideoMediatorAlone, APartnerThatHasNotTurnedYetIsShownWhole) {
    MainVideo widget;
    widget.resize(200, 100);
    MainVideoMediator mediator(&widget);
    widget.initialize();
    EXPECT_EQ(widget.surfaceRect(), QRectF()) << "before any turn the surface waits at the centre";
    // Without any rotation message the play record itself has to size the surface: a widget of 200
    // by 100 gets the full area centred on the origin, from (-100, -50).
    mediator.handleNotification(mvc::Notification(C::MODEL_SUCCESS_PLAY, {{"nsPlay", QVariant()}}));
    EXPECT_EQ(widget.surfaceRect(), QRectF(-100, -50, 200, 100));
}

}  // namespace

// A connection lost in the turn that started the chat is heard by no screen: the chat screen
// asks for the connection's state when it opens, and ends there without publishing anything.
class VideoChatOnALostConnectionTest : public ScreenFixture {};

TEST_F(VideoChatOnALostConnectionTest, OpeningFindsTheLossAndPublishesNothing) {
    // The proxy is registered without being connected, so the chat screen finds no connection when
    // it asks on opening.
    core->registerProxy(std::make_shared<RtmpProxy>());
    send(C::VIEW_SHOW_USER_LIST_VIEW, QVariantMap{{"handle_name", "me"}});
    settle();
    // The user list has logged its own opening; clearing the log leaves only what the chat screen
    // sends.
    log->entries.clear();
    send(C::MODEL_SHOW_VIDEO_CHAT_VIEW);
    settle();
    EXPECT_EQ(log->count(C::VIEW_END_VIDEO_CHAT), 1);
    for (const QString& name : {C::VIEW_PUBLISH_START, C::VIEW_PUBLISH_VIDEO, C::VIEW_PUBLISH_AUDIO,
                                C::VIEW_PLAY_START}) {
        EXPECT_EQ(log->count(name), 0) << name.toStdString();
    }
    // The test answers in the controller's place. Since the chat ended through a lost connection,
    // the connect-error notification follows and no finish confirmation is shown.
    send(C::CONTROLLER_SUCCESS_END_VIDEO_CHAT);
    EXPECT_EQ(log->count(C::VIEW_SHOW_CONNECT_SERVER_FAILED), 1);
    EXPECT_EQ(log->count(C::VIEW_SHOW_CHAT_FINISH_CONFIRM_VIEW), 0);
}
