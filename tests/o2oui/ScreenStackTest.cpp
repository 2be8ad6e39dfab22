/*
 * Pushes and pops screens by notification and checks which screen ends on top, what data it
 * carries and what the back key does to it. A test sends a name through the core, lets settle()
 * finish the queued announcements and cross-fades, then reads the navigator, the open popup and
 * the log. The log grows for the whole test, so counts are either totals since its start or
 * differences from a value read beforehand.
 */
#include <QPointer>
#include <QTest>

#include "ScreenFixture.h"
#include "app/constant/AppConst.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/component/UserListView.h"
#include "app/view/component/UserRegisterView.h"
#include "app/view/mediator/PelivoDialogNavigatorMediator.h"
#include "app/view/component/AppPopupView.h"
#include "platform/runtime/BackKeyEvent.h"
#include "support/QtPrinters.h"

using C = AppConst;

namespace {

// The two bodies spell their keys differently, client_hash here and clientHash in CHOSEN. They are
// compared whole with the data of the active view, so a renamed key fails the tests.
const QVariantMap OWN{{"handle_name", "たろう"}, {"sex", 1}, {"comment", "よろしく"}, {"client_hash", "own"}};
const QVariantMap CHOSEN{{"handleName", "はなこ"}, {"sex", 2}, {"comment", "やあ"}, {"clientHash", "h1"}};

class ScreenStackTest : public ScreenFixture {
protected:
    // From an empty stack this leaves three screens, registration, list and info, with a single
    // settle() after the last push.
    void pushToInfo() {
        send(C::VIEW_SHOW_REGISTER_USER_VIEW);
        send(C::VIEW_SHOW_USER_LIST_VIEW, OWN);
        send(C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN);
        settle();
    }
    // True means that the key event was cancelled, not that a screen was popped; callers compare
    // the navigator's length for that. The event lives in this frame until settle() has run, so it
    // is still valid while the queued work is delivered.
    bool pressBack() {
        runtime::BackKeyEvent event;
        emit fakeRuntime.backKeyPressed(&event);
        settle();
        return event.isCancelled();
    }
};

TEST_F(ScreenStackTest, EachPushNotificationPutsItsScreenOnTopWithItsData) {
    struct Case {
        QString notification;
        QVariantMap body;
        QString screen;
    };
    const std::vector<Case> cases{
        {C::VIEW_SHOW_REGISTER_USER_VIEW, {}, "UserRegisterView"},
        {C::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS, {}, "UserRegisterView"},
        {C::VIEW_SHOW_REGISTER_FAILED, {}, "ConnectFailedView"},
        {C::VIEW_SHOW_USER_LIST_VIEW, OWN, "UserListView"},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, "UserInfoView"},
        {C::MODEL_SHOW_VIDEO_CHAT_VIEW, {}, "VideoChatView"},
    };
    for (const Case& c : cases) {
        // Nothing is popped between the cases, so each push must add exactly one screen. The
        // second case puts another UserRegisterView on the first instead of reusing it.
        const int before = navigator->length();
        c.body.isEmpty() ? send(c.notification) : send(c.notification, c.body);
        settle();
        ASSERT_TRUE(top()) << c.notification.toStdString();
        EXPECT_EQ(top()->objectName(), c.screen) << c.notification.toStdString();
        EXPECT_EQ(navigator->length(), before + 1);
        // For a push without a body the expected map is empty, and toMap() on an unset QVariant
        // gives an empty map too.
        EXPECT_EQ(navigator->activeView()->data().toMap(), c.body);
    }
}

TEST_F(ScreenStackTest, OnlyTheTopScreenExistsAndAReturnBuildsItAnew) {
    send(C::VIEW_SHOW_REGISTER_USER_VIEW);
    settle();
    send(C::VIEW_SHOW_USER_LIST_VIEW, OWN);
    settle();
    // A QPointer turns null when its widget is destroyed, so the later isNull() proves that the
    // covered list was deleted and not just hidden.
    QPointer<QWidget> list = top();
    EXPECT_EQ(window->findChildren<UserRegisterView*>().size(), 0) << "the covered screen is gone";
    EXPECT_EQ(log->count(C::VIEW_REQUEST_ONLINE_USERS), 1);

    send(C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN);
    settle();
    EXPECT_TRUE(list.isNull());
    send(C::VIEW_HIDE_CURRENT_VIEW);
    settle();
    ASSERT_TRUE(topAs<UserListView>());
    EXPECT_EQ(navigator->activeView()->data().toMap(), OWN) << "rebuilt from its push data";
    EXPECT_EQ(log->count(C::VIEW_REQUEST_ONLINE_USERS), 2) << "the list asks again";
    // Three pushes and one return make four activations, so a rebuilt screen announces itself like
    // a new one.
    EXPECT_EQ(log->count(C::VIEW_ACTIVE_CURRENT_VIEW), 4);
}

TEST_F(ScreenStackTest, VideoChatCloseReturnsToAFreshScreenBelow) {
    pushToInfo();
    // The info screen has already sent its data during pushToInfo(), so only the increase after
    // the return counts.
    const int sent = log->count(C::VIEW_SEND_POPUP_VIEW_BASE_DATA);
    send(C::MODEL_SHOW_VIDEO_CHAT_VIEW);
    settle();
    EXPECT_EQ(top()->objectName(), "VideoChatView");
    send(C::VIEW_CLOSE_VIDEO_CHAT_VIEW);
    settle();
    EXPECT_EQ(top()->objectName(), "UserInfoView");
    EXPECT_EQ(log->count(C::VIEW_SEND_POPUP_VIEW_BASE_DATA), sent + 1) << "the area is sent again";
}

TEST_F(ScreenStackTest, BackgroundTimeOutEmptiesTheStackAndClosesPopups) {
    pushToInfo();
    send(C::VIEW_SHOW_BLOCK_USER_VIEW);
    ASSERT_TRUE(openPopup());
    send(C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS);
    settle();
    EXPECT_EQ(navigator->length(), 0);
    EXPECT_EQ(openPopup(), nullptr);
    send(C::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS);
    settle();
    EXPECT_EQ(navigator->length(), 1);
    EXPECT_TRUE(topAs<UserRegisterView>());
}

TEST_F(ScreenStackTest, ConnectErrorDialogLeadsToOneFreshRegistrationScreen) {
    pushToInfo();
    send(C::VIEW_SHOW_CONNECT_SERVER_FAILED);
    AppPopupView* dialog = openPopup();
    ASSERT_TRUE(dialog);
    // The popup stands over three screens, and its OK button has to replace them all: the length
    // goes from 3 to 1.
    QTest::mouseClick(dialog->findChild<QWidget*>("ok_btn"), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator->length(), 1);
    EXPECT_TRUE(topAs<UserRegisterView>());
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_EQ(log->count(C::VIEW_BACK_TO_REGISTER_USER_VIEW), 1);
}

TEST_F(ScreenStackTest, BackKeyIsSwallowedOnRegistrationAndChatAndPopsElsewhere) {
    struct Case {
        QString push;
        QVariantMap body;
        bool pops;
    };
    const std::vector<Case> cases{
        {C::VIEW_SHOW_REGISTER_USER_VIEW, {}, false},
        {C::VIEW_SHOW_REGISTER_FAILED, {}, true},
        {C::VIEW_SHOW_USER_LIST_VIEW, OWN, true},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, true},
        {C::MODEL_SHOW_VIDEO_CHAT_VIEW, {}, false},
    };
    send(C::VIEW_SHOW_REGISTER_USER_VIEW);
    settle();
    // The stack grows from case to case. With registration at the bottom the length is 1; the
    // first push makes it 2 and the key leaves it there; the second makes it 3, the key takes it
    // to 2 and the push is repeated.
    for (const Case& c : cases) {
        c.body.isEmpty() ? send(c.push) : send(c.push, c.body);
        settle();
        const QString screen = top()->objectName();
        const int length = navigator->length();
        // Entries from this index on were logged after the key press, which keeps the requests
        // made while the screen opened out of the check.
        const int before = int(log->entries.size());
        EXPECT_TRUE(pressBack()) << "the runtime never sends the app away from " << screen.toStdString();
        EXPECT_EQ(navigator->length(), c.pops ? length - 1 : length) << screen.toStdString();
        if (c.pops) {
            // Popped without any request of its own.
            for (size_t i = before; i < log->entries.size(); ++i) {
                EXPECT_NE(log->entries[i].name, C::VIEW_REQUEST_OFFLINE);
                EXPECT_NE(log->entries[i].name, C::VIEW_DISCONNECT_SERVER);
            }
            c.body.isEmpty() ? send(c.push) : send(c.push, c.body);
            settle();
        }
    }
}

// A modal popup answers only to the screen beneath it: while one is open, the back key leaves
// the screen and the popup where they are; once it is closed the key pops again.
TEST_F(ScreenStackTest, BackKeyDoesNothingWhileAModalPopupIsOpen) {
    struct Case {
        QString push;
        QVariantMap body;
        QString open;
        QVariantMap request;
    };
    const std::vector<Case> cases{
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_REQUEST_CHAT_CALL_VIEW, {}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_CHAT_CALLING_VIEW, {}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW, {{"message", "x"}}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_REPORT_USER_VIEW, {}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_BLOCK_USER_VIEW, {}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW, {}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG,
         {{"caller_handle_name", "ゆい"}}},
        {C::VIEW_SHOW_USER_INFO_VIEW, CHOSEN, C::VIEW_SHOW_ERROR_DIALOG, {{"message", "x"}}},
        {C::VIEW_SHOW_USER_LIST_VIEW, OWN, C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG,
         {{"caller_handle_name", "ゆい"}}},
        {C::VIEW_SHOW_USER_LIST_VIEW, OWN, C::VIEW_SHOW_ERROR_DIALOG, {{"message", "x"}}},
        {C::VIEW_SHOW_USER_LIST_VIEW, OWN, C::VIEW_SHOW_CONNECT_SERVER_FAILED, {}},
        {C::VIEW_SHOW_USER_LIST_VIEW, OWN, C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW, {}},
    };
    for (const Case& c : cases) {
        // The round before leaves its lower screens behind, so each round starts from an empty
        // stack.
        navigator->popAll();
        send(C::VIEW_SHOW_REGISTER_USER_VIEW);
        send(C::VIEW_SHOW_USER_LIST_VIEW, OWN);
        // The list is already on the stack at this point; pushing it again would put two of them
        // there.
        if (c.push != C::VIEW_SHOW_USER_LIST_VIEW) send(c.push, c.body);
        settle();
        const QString screen = top()->objectName();
        c.request.isEmpty() ? send(c.open) : send(c.open, c.request);
        settle();
        // The pointer is kept so that the later comparison shows the same popup still open, not a
        // new one in its place.
        AppPopupView* popup = openPopup();
        ASSERT_TRUE(popup) << c.open.toStdString();
        const int length = navigator->length();
        EXPECT_TRUE(pressBack()) << c.open.toStdString();
        EXPECT_EQ(navigator->length(), length) << screen.toStdString() << ", " << c.open.toStdString();
        EXPECT_EQ(top()->objectName(), screen);
        EXPECT_EQ(openPopup(), popup) << "still open over its screen";
        popup->closeDialog();
        settle();
        ASSERT_EQ(openPopup(), nullptr);
        // The key event is cancelled with the popup open and with it closed, so only the length
        // tells the two presses apart: unchanged before, one less now.
        EXPECT_TRUE(pressBack());
        EXPECT_EQ(navigator->length(), length - 1) << "closed, the key pops again";
    }
}

}  // namespace
