/*
 * Drives the user list and user info screens as the app does: notifications go in through send(),
 * and the tests check the widgets and the notifications recorded in the log. The fixture opens the
 * list screen first, and openInfo() puts the info screen on top for the tests that need it.
 * settle() follows steps that change the screen or its layout, and advance() moves time on for the
 * timers. Opening or popping a screen may replace its widgets, so the list pointer is fetched
 * again after a return to the list.
 */
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "ScreenFixture.h"
#include "app/constant/AppConst.h"
#include "app/constant/UserListBody.h"
#include "app/view/component/UserInfoView.h"
#include "app/view/component/UserListView.h"
#include "app/view/component/subview/OnlineUserList.h"
#include "app/view/component/subview/UserListModel.h"
#include "app/view/mediator/UserInfoViewMediator.h"
#include "app/view/mediator/UserListViewMediator.h"
#include "support/QtPrinters.h"

using C = AppConst;

namespace {

// A user record as the server sends it, with snake_case keys. The name is derived from the hash:
// "B" is called "nB".
QVariantMap user(const QString& hash) {
    return {{"handle_name", "n" + hash}, {"comment", ""}, {"sex", 1}, {"client_hash", hash}};
}

class ListAndInfoScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        send(C::VIEW_SHOW_USER_LIST_VIEW, QVariantMap{{"handle_name", "me"}, {"client_hash", "own"}});
        settle();
        list = topAs<UserListView>();
        ASSERT_TRUE(list);
    }
    void listOnline(const QVariantList& users) {
        send(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, UserListBody::of(users));
    }
    void arrive(const QString& hash) { send(C::MODEL_ADD_ONLINE_CLIENT, UserListBody::arrival(user(hash))); }
    // The hashes from the top row to the bottom, read from the model, so rows scrolled out of view
    // count too.
    QStringList shown() const {
        QStringList hashes;
        const UserListModel* users = list->onlineUserList()->users();
        for (int row = 0; row < users->rowCount(); ++row)
            hashes << users->record(row).value("client_hash").toString();
        return hashes;
    }
    // The list screen again, as a pop from the info screen rebuilds it.
    void backToList(const QVariantList& users) {
        send(C::VIEW_HIDE_CURRENT_VIEW);
        settle();
        list = topAs<UserListView>();
        ASSERT_TRUE(list);
        listOnline(users);
        settle();
    }
    // isHidden() asks about the label's own hidden flag; isVisible() would also depend on whether
    // its parents are on screen.
    bool noticeShown() const { return !list->noUserLabel()->isHidden(); }
    // The hash "hb" given here is what the calls, reports and blocks in the later tests must
    // carry.
    void openInfo() {
        send(C::VIEW_SHOW_USER_INFO_VIEW, QVariantMap{{"handleName", "B"}, {"clientHash", "hb"}});
        settle();
        info = topAs<UserInfoView>();
        ASSERT_TRUE(info);
    }

    UserListView* list = nullptr;
    UserInfoView* info = nullptr;
};

// Pushes count only after a first list. The server's A, B, C is shown as C, B, A, and an arrival
// goes on top. The second arrival of B changes nothing, neither a double nor a move, and so does
// the removal of the unknown X. The notice appears only when the last row goes.
TEST_F(ListAndInfoScreenTest, TheListShowsTheServersOrderReversedAndFollowsThePushes) {
    arrive("early");
    send(C::MODEL_DELETE_ONLINE_CLIENT, {{"client_hash", "nobody"}});
    EXPECT_TRUE(shown().isEmpty()) << "an add push before the first list is ignored";
    listOnline({user("A"), user("B"), user("C")});
    EXPECT_EQ(shown(), (QStringList{"C", "B", "A"}));
    EXPECT_FALSE(noticeShown());
    arrive("D");
    arrive("B");
    EXPECT_EQ(shown(), (QStringList{"D", "C", "B", "A"}));
    for (const char* hash : {"X", "D", "C", "B"}) send(C::MODEL_DELETE_ONLINE_CLIENT, {{"client_hash", hash}});
    EXPECT_EQ(shown(), (QStringList{"A"}));
    EXPECT_FALSE(noticeShown());
    send(C::MODEL_DELETE_ONLINE_CLIENT, {{"client_hash", "A"}});
    EXPECT_TRUE(noticeShown()) << "the last row gone";
    shoot("user_list_empty");
}

// The same user as user() makes, but as the list passes it on to the info screen, with camelCase
// keys.
QVariantMap selected(const QString& hash) {
    return {{"handleName", "n" + hash}, {"sex", 1}, {"comment", ""}, {"clientHash", hash}};
}

// Anywhere on a row is a tap on its user; the gap below a row and the space below the last
// one are on nobody; a press slid onto another row is no tap.
TEST_F(ListAndInfoScreenTest, ATapAnywhereOnARowOpensThatUser) {
    const QVariantList users{user("A"), user("B")};  // shown B, A
    listOnline(users);
    settle();
    // Measured once and used for all the cases: after a pop the same users are listed again in the
    // same order, so the rows lie where they did.
    const QRect top = list->onlineUserList()->rowRect(0);
    const QRect second = list->onlineUserList()->rowRect(1);
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    const struct {
        QPoint press;
        QPoint release;
        // Null means that the tap must open nobody. QRect's bottom() is still inside the row, so
        // bottom() + 1 is the first pixel of the gap below it.
        const char* opens;
    } cases[] = {
        {top.topLeft() + QPoint(0, 1), top.topLeft() + QPoint(0, 1), "B"},  // QTest reads (0, 0) as the centre
        {top.center(), top.center(), "B"},
        {QPoint(top.left() + top.height() / 2, top.center().y()), top.center(), "B"},  // avatar
        {top.bottomRight(), top.bottomRight(), "B"},
        {second.center(), second.center(), "A"},
        {QPoint(second.right(), second.top()), QPoint(second.right(), second.top()), "A"},
        {QPoint(top.center().x(), top.bottom() + 1), QPoint(top.center().x(), top.bottom() + 1), nullptr},
        {second.bottomLeft() + QPoint(0, 30), second.bottomLeft() + QPoint(0, 30), nullptr},
        {top.center(), second.center(), nullptr},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so an opening from the case before cannot satisfy or spoil the
        // checks.
        log->entries.clear();
        // Fetched in every round, because backToList() puts a new list in place after a tap that
        // opened someone.
        QWidget* viewport = list->onlineUserList()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, c.press);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, c.release);
        if (c.opens) {
            EXPECT_EQ(log->last(C::VIEW_SHOW_USER_INFO_VIEW), selected(c.opens))
                << c.press.x() << "," << c.press.y();
            backToList(users);
        } else {
            EXPECT_EQ(log->count(C::VIEW_SHOW_USER_INFO_VIEW), 0) << c.press.x() << "," << c.press.y();
        }
    }
}

// A row held down while a user arrives moves down with its user, and the release there opens
// the user who was pressed.
TEST_F(ListAndInfoScreenTest, APressFollowsItsUserWhenAnArrivalPushesItDown) {
    // A is pressed in row 0, B arrives on top and A is now in row 1, where the button is released.
    // A press remembered by row number would look like a slide from row 0 to row 1 and open
    // nobody.
    listOnline({user("A")});
    settle();
    QWidget* viewport = list->onlineUserList()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, list->onlineUserList()->rowRect(0).center());
    arrive("B");
    settle();
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, list->onlineUserList()->rowRect(1).center());
    EXPECT_EQ(log->last(C::VIEW_SHOW_USER_INFO_VIEW), selected("A"));
}

// The list scrolling away under a held row takes the press back: no tap, no lit row.
TEST_F(ListAndInfoScreenTest, AScrollUnderAHeldRowOpensNobody) {
    QVariantList users;
    for (int i = 0; i < 50; ++i) users.append(user(QString::number(i)));
    listOnline(users);
    settle();
    OnlineUserList* rows = list->onlineUserList();
    const QPoint at = rows->rowRect(3).center();
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, at);
    rows->verticalScrollBar()->setValue(600);
    // The release is at the same point of the viewport, but other content lies there after the
    // scroll, so comparing positions alone would take it for a tap.
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, at);
    // Makes sure that the list was long enough to scroll by 600 and that the release did not move
    // it back; without a scroll the test would prove nothing.
    EXPECT_EQ(rows->verticalScrollBar()->value(), 600);
    EXPECT_EQ(log->count(C::VIEW_SHOW_USER_INFO_VIEW), 0);
}

// A long list and a burst of arrivals make no widget per row; the newest user is on top, the
// server's first at the bottom, and that bottom row can be scrolled to and tapped.
TEST_F(ListAndInfoScreenTest, ALongListMakesNoWidgetPerRow) {
    // Counted before any user is listed; the same number must come out with 20300 users.
    const int widgets = int(list->findChildren<QWidget*>().size());
    QVariantList users;
    for (int i = 0; i < 20000; ++i) users.append(user(QString::number(i)));
    listOnline(users);
    // Sent one after another with no settle() between, as a burst.
    for (int i = 0; i < 300; ++i) arrive("new" + QString::number(i));
    settle();
    EXPECT_EQ(list->onlineUserList()->count(), 20300);
    EXPECT_EQ(list->findChildren<QWidget*>().size(), widgets);
    const QStringList hashes = shown();
    EXPECT_EQ(hashes.first(), "new299");
    EXPECT_EQ(hashes.last(), "0");
    shoot("user_list_long");

    // The click needs a point inside the viewport, so the last row, index 20299 of 20300, is
    // brought into view first.
    list->onlineUserList()->scrollToBottom();
    settle();
    const QRect last = list->onlineUserList()->rowRect(20299);
    ASSERT_FALSE(last.isEmpty());
    QTest::mouseClick(list->onlineUserList()->viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(log->last(C::VIEW_SHOW_USER_INFO_VIEW), selected("0"));
}

TEST_F(ListAndInfoScreenTest, AnEmptyOrFailedListShowsTheNoticeAndEachListAsksForPermissions) {
    listOnline({});
    EXPECT_TRUE(noticeShown());
    // One millisecond short of the delay nothing may have been sent; the next one sets off the
    // request. Checking both sides pins the delay exactly.
    advance(UserListViewMediator::PERMISSION_DELAY_MS - 1);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 0);
    advance(1);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 1) << "200 ms after the list";
    // An empty list counts as a first list, so this arrival is shown and takes the notice away,
    // unlike one that comes before any list.
    arrive("A");
    EXPECT_EQ(shown(), QStringList{"A"});
    EXPECT_FALSE(noticeShown());
    advance(UserListViewMediator::PERMISSION_DELAY_MS);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 1) << "add pushes start no timer";

    send(C::MODEL_FAILED_REQUEST_ONLINE_USERS, {{"title", "t"}, {"message", "m"}});
    EXPECT_EQ(log->last(C::VIEW_SHOW_ERROR_DIALOG), (QVariantMap{{"title", "t"}, {"message", "m"}}));
}

// The screen is popped while the delay is still running. The permission request has to come all
// the same, so the timer must not be tied to the life of the view.
TEST_F(ListAndInfoScreenTest, ThePermissionTimerFiresAfterTheListHasGone) {
    listOnline({user("A")});
    send(C::VIEW_HIDE_CURRENT_VIEW);
    settle();
    advance(UserListViewMediator::PERMISSION_DELAY_MS);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 1);
}

// Leaving takes two steps: going offline only asks for the disconnect, and the screen is popped
// when the disconnect is reported as done.
TEST_F(ListAndInfoScreenTest, GoingOfflineDisconnectsAndPopsTheList) {
    send(C::MODEL_SUCCESS_REQUEST_OFFLINE);
    EXPECT_EQ(log->count(C::VIEW_DISCONNECT_SERVER), 1);
    send(C::MODEL_SUCCESS_DISCONNECT_SERVER);
    settle();
    EXPECT_EQ(navigator->length(), 0);
}

// The same calls are played through on the list screen and then with the info screen on top, and
// both must answer alike. The counts of exactly 1 also show that a call is not handled twice while
// both screens are on the stack. The log is emptied for each pass so that the counts start from 0.
TEST_F(ListAndInfoScreenTest, IncomingCallsAreAnsweredOnBothScreens) {
    for (int screen = 0; screen < 2; ++screen) {
        if (screen == 1) openInfo();
        log->entries.clear();
        send(C::MODEL_GET_CHAT_CALL, {{"caller_client_hash", "hc"}, {"caller_handle_name", "C"}});
        EXPECT_EQ(log->last(C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG).value("caller_handle_name"), "C");
        // The index of the pressed button is passed on as the result: 1 gives 1 and 0 gives 0.
        send(C::VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG, {{"index", 1}});
        EXPECT_EQ(log->last(C::VIEW_REQUEST_ANSWER_CHAT_CALL), (QVariantMap{{"result", 1}}));
        send(C::VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG, {{"index", 0}});
        EXPECT_EQ(log->last(C::VIEW_REQUEST_ANSWER_CHAT_CALL), (QVariantMap{{"result", 0}}));
        send(C::MODEL_GET_STOP_CHAT_CALL);
        EXPECT_EQ(log->count(C::VIEW_CLOSE_CHAT_CALL_REQUEST_VIEW), 1);
        send(C::MODEL_FAILED_CONNECT_SERVER);
        EXPECT_EQ(log->count(C::VIEW_SHOW_CONNECT_SERVER_FAILED), 1);
        send(C::CLOSE_PROCESS);
    }
}

// Plays the outcomes one after another on a single info screen, so the checks look at the latest
// entry of a name or at its count. Index 1 goes ahead with the call or the cancelling, addressed
// to "hb"; index 0 on the invitation just closes it.
TEST_F(ListAndInfoScreenTest, InvitingAnswersEachOutcomeOfTheCall) {
    openInfo();
    send(C::VIEW_CONFIRM_REQUEST_CHAT_CALL, {{"index", 1}});
    EXPECT_EQ(log->last(C::VIEW_REQUEST_CHAT_CALL), (QVariantMap{{"answer_client_hash", "hb"}}));
    send(C::MODEL_SUCCESS_REQUEST_CHAT_CALL);
    EXPECT_EQ(log->count(C::VIEW_SHOW_CHAT_CALLING_VIEW), 1);
    send(C::VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL, {{"index", 1}});
    EXPECT_EQ(log->last(C::VIEW_REQUEST_STOP_CHAT_CALL), (QVariantMap{{"answer_client_hash", "hb"}}));
    send(C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL);
    // The stop view is opened with an empty body after our own cancelling, but with the server's
    // message when the other side declines.
    EXPECT_EQ(log->last(C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW), QVariantMap{});
    send(C::MODEL_DENY_GET_ANSWER_CHAT_CALL, {{"message", "リクエストが拒否されました。"}});
    EXPECT_EQ(log->last(C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW),
              (QVariantMap{{"message", "リクエストが拒否されました。"}}));
    // The failure brings only a message; the dialog's title has to be added on the way.
    send(C::MODEL_FAILED_REQUEST_CHAT_CALL, {{"message", "busy"}});
    EXPECT_EQ(log->last(C::VIEW_SHOW_ERROR_DIALOG), (QVariantMap{{"title", "呼出失敗"}, {"message", "busy"}}));
    send(C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL);
    EXPECT_EQ(log->count(C::VIEW_CLOSE_CHAT_CALLING_VIEW), 1);
    send(C::VIEW_CONFIRM_REQUEST_CHAT_CALL, {{"index", 0}});
    EXPECT_EQ(log->count(C::VIEW_CLOSE_REQUEST_CHAT_CALL_VIEW), 1);
}

TEST_F(ListAndInfoScreenTest, ASentReportShowsThanksBlocksAndClosesByTimer) {
    openInfo();
    send(C::VIEW_CONFIRM_REPORT_USER, {{"index", 1}, {"msg", "spam"}});
    EXPECT_EQ(log->last(C::VIEW_REQUEST_SEND_REPORT), (QVariantMap{{"msg", "spam"}}));
    send(C::MODEL_SUCCESS_REQUEST_SEND_REPORT);
    const QStringList names = log->names();
    const auto at = [&](const QString& n) { return names.indexOf(n); };
    // The thanks must come before the block request, because the success of the block pops the
    // info screen.
    EXPECT_LT(at(C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW), at(C::VIEW_ADD_BLOCK_USER));
    EXPECT_EQ(log->last(C::VIEW_ADD_BLOCK_USER), (QVariantMap{{"client_hash", "hb"}}));
    send(C::MODEL_SUCCESS_ADD_BLOCK_USER);
    settle();
    EXPECT_EQ(top()->objectName(), "UserListView") << "the info screen is popped";
    EXPECT_EQ(log->count(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER), 0);
    // By now the screen is gone, yet the closing of the thanks still has to be sent, and only once
    // the full time has passed.
    advance(C::AUTO_CLOSE_TIME);
    EXPECT_EQ(log->count(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER), 1)
        << "the timer outlives the screen";
}

// The opposite of the timer running out: the user closes the thanks by hand, and the pending timer
// must go with it so that it does not send a second closing later.
TEST_F(ListAndInfoScreenTest, ClosingTheThanksStopsTheTimer) {
    openInfo();
    send(C::MODEL_SUCCESS_REQUEST_SEND_REPORT);
    // The timer has no visible sign on the screen, so the test asks the mediator registered in the
    // core.
    auto mediator = core->retrieveMediator<UserInfoViewMediator>(UserInfoViewMediator::NAME);
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(mediator->hasAutoCloseTimer());
    send(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW, {{"index", 1}});
    EXPECT_FALSE(mediator->hasAutoCloseTimer());
}

}  // namespace
