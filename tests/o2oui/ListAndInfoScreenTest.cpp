#include <QLabel>
#include <QTest>

#include "ScreenFixture.h"
#include "app/constant/AppConst.h"
#include "app/view/component/UserInfoView.h"
#include "app/view/component/UserListView.h"
#include "app/view/mediator/UserInfoViewMediator.h"
#include "platform/ui/ListView.h"
#include "support/QtPrinters.h"

using C = AppConst;

namespace {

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
    QStringList shown() const {
        QStringList hashes;
        for (const QVariant& row : list->onlineUserList()->dataProvider())
            hashes << row.toMap().value("client_hash").toString();
        return hashes;
    }
    bool noticeShown() const { return !list->noUserLabel()->isHidden(); }
    void openInfo() {
        send(C::VIEW_SHOW_USER_INFO_VIEW, QVariantMap{{"handleName", "B"}, {"clientHash", "hb"}});
        settle();
        info = topAs<UserInfoView>();
        ASSERT_TRUE(info);
    }

    UserListView* list = nullptr;
    UserInfoView* info = nullptr;
};

TEST_F(ListAndInfoScreenTest, TheListShowsTheServersOrderReversedAndFollowsThePushes) {
    send(C::MODEL_ADD_ONLINE_CLIENT, {{"users", user("early")}});
    send(C::MODEL_DELETE_ONLINE_CLIENT, {{"client_hash", "nobody"}});
    EXPECT_TRUE(shown().isEmpty()) << "an add push before the first list is ignored";
    send(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, {{"users", QVariantList{user("A"), user("B"), user("C")}}});
    EXPECT_EQ(shown(), (QStringList{"C", "B", "A"}));
    EXPECT_FALSE(noticeShown());
    send(C::MODEL_ADD_ONLINE_CLIENT, {{"users", user("D")}});
    send(C::MODEL_ADD_ONLINE_CLIENT, {{"users", user("B")}});
    EXPECT_EQ(shown(), (QStringList{"D", "C", "B", "A"}));
    for (const char* hash : {"X", "D", "C", "B"}) send(C::MODEL_DELETE_ONLINE_CLIENT, {{"client_hash", hash}});
    EXPECT_EQ(shown(), (QStringList{"A"}));
    EXPECT_FALSE(noticeShown());
    send(C::MODEL_DELETE_ONLINE_CLIENT, {{"client_hash", "A"}});
    EXPECT_TRUE(noticeShown()) << "the last row gone";
    shoot("user_list_empty");
}

TEST_F(ListAndInfoScreenTest, AnEmptyOrFailedListShowsTheNoticeAndEachListAsksForPermissions) {
    send(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, {{"users", QVariantList{}}});
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 0);
    settle(300);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 1) << "200 ms after the list";
    send(C::MODEL_ADD_ONLINE_CLIENT, {{"users", user("A")}});
    EXPECT_EQ(shown(), QStringList{"A"});
    EXPECT_FALSE(noticeShown());
    settle(300);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 1) << "add pushes start no timer";

    send(C::MODEL_FAILED_REQUEST_ONLINE_USERS, {{"title", "t"}, {"message", "m"}});
    EXPECT_EQ(log->last(C::VIEW_SHOW_ERROR_DIALOG), (QVariantMap{{"title", "t"}, {"message", "m"}}));
}

TEST_F(ListAndInfoScreenTest, ThePermissionTimerFiresAfterTheListHasGone) {
    send(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, {{"users", QVariantList{user("A")}}});
    send(C::VIEW_HIDE_CURRENT_VIEW);
    settle(300);
    EXPECT_EQ(log->count(C::VIEW_GET_DEVICE_PERMISSION), 1);
}

TEST_F(ListAndInfoScreenTest, GoingOfflineDisconnectsAndPopsTheList) {
    send(C::MODEL_SUCCESS_REQUEST_OFFLINE);
    EXPECT_EQ(log->count(C::VIEW_DISCONNECT_SERVER), 1);
    send(C::MODEL_SUCCESS_DISCONNECT_SERVER);
    settle();
    EXPECT_EQ(navigator->length(), 0);
}

TEST_F(ListAndInfoScreenTest, IncomingCallsAreAnsweredOnBothScreens) {
    for (int screen = 0; screen < 2; ++screen) {
        if (screen == 1) openInfo();
        log->entries.clear();
        send(C::MODEL_GET_CHAT_CALL, {{"caller_client_hash", "hc"}, {"caller_handle_name", "C"}});
        EXPECT_EQ(log->last(C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG).value("caller_handle_name"), "C");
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

TEST_F(ListAndInfoScreenTest, InvitingAnswersEachOutcomeOfTheCall) {
    openInfo();
    send(C::VIEW_CONFIRM_REQUEST_CHAT_CALL, {{"index", 1}});
    EXPECT_EQ(log->last(C::VIEW_REQUEST_CHAT_CALL), (QVariantMap{{"answer_client_hash", "hb"}}));
    send(C::MODEL_SUCCESS_REQUEST_CHAT_CALL);
    EXPECT_EQ(log->count(C::VIEW_SHOW_CHAT_CALLING_VIEW), 1);
    send(C::VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL, {{"index", 1}});
    EXPECT_EQ(log->last(C::VIEW_REQUEST_STOP_CHAT_CALL), (QVariantMap{{"answer_client_hash", "hb"}}));
    send(C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL);
    EXPECT_EQ(log->last(C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW), QVariantMap{});
    send(C::MODEL_DENY_GET_ANSWER_CHAT_CALL, {{"message", "リクエストが拒否されました。"}});
    EXPECT_EQ(log->last(C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW),
              (QVariantMap{{"message", "リクエストが拒否されました。"}}));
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
    EXPECT_LT(at(C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW), at(C::VIEW_ADD_BLOCK_USER));
    EXPECT_EQ(log->last(C::VIEW_ADD_BLOCK_USER), (QVariantMap{{"client_hash", "hb"}}));
    send(C::MODEL_SUCCESS_ADD_BLOCK_USER);
    settle();
    EXPECT_EQ(top()->objectName(), "UserListView") << "the info screen is popped";
    EXPECT_EQ(log->count(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return log->count(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER) == 1; }, 6000))
        << "the timer outlives the screen";
}

TEST_F(ListAndInfoScreenTest, ClosingTheThanksStopsTheTimer) {
    openInfo();
    send(C::MODEL_SUCCESS_REQUEST_SEND_REPORT);
    auto mediator = core->retrieveMediator<UserInfoViewMediator>(UserInfoViewMediator::NAME);
    ASSERT_TRUE(mediator);
    EXPECT_TRUE(mediator->hasAutoCloseTimer());
    send(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW, {{"index", 1}});
    EXPECT_FALSE(mediator->hasAutoCloseTimer());
}

}  // namespace
