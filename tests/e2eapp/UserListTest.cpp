/*
 * Exercises the online list, blocking, reporting and going offline from the client's side, against
 * a call server under the test's control. Requests go in through `send`, the results are read from
 * the notifications in `log`, and what reached the server is read back with `callsNamed`. The log
 * keeps growing during a test, so a repeated request is awaited by a higher count, not by mere
 * presence. Where something must not happen, the test first waits for a later event or a fixed
 * pause.
 */
#include <QJsonObject>
#include <QTest>

#include "CallSessionTest.h"
#include "app/constant/AppConst.h"
#include "app/constant/UserListBody.h"
#include "app/constant/MsgConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/RtmpProxy.h"

namespace {

using C = AppConst;

class UserListTest : public CallSessionTest {
protected:
    // Reads the newest list answer only, so a caller has to wait for one first. An entry without a
    // `client_hash` shows up as an empty string.
    QStringList listedHashes() {
        QStringList hashes;
        for (const QVariant& user : UserListBody::users(log->last(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS))) {
            hashes.append(user.toMap().value("client_hash").toString());
        }
        return hashes;
    }
    bool requestList() {
        // Counted before sending, because earlier answers stay in the log: with one already there,
        // the wait is for the second and cannot be satisfied by the old one.
        const int before = log->count(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS);
        send(C::VIEW_REQUEST_ONLINE_USERS);
        return waitFor(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, before + 1);
    }
};

TEST_F(UserListTest, OnlineListArrivalsAndDeparturesLeaveBlockedUsersOut) {
    const QString yui = addUser("accept", "ゆい");
    ASSERT_TRUE(signIn());
    ASSERT_TRUE(requestList());
    EXPECT_TRUE(listedHashes().contains(yui));
    EXPECT_FALSE(listedHashes().contains(ownHash()));

    const QString mio = addUser("ignore", "みお");
    ASSERT_TRUE(waitFor(C::MODEL_ADD_ONLINE_CLIENT));
    const QVariantList arrived = UserListBody::users(log->last(C::MODEL_ADD_ONLINE_CLIENT));
    ASSERT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived[0].toMap(), (QVariantMap{{"handle_name", "みお"},
                                               {"comment", ""},
                                               {"sex", 2},
                                               {"client_hash", mio}}));

    send(C::VIEW_ADD_BLOCK_USER, {{"client_hash", mio}});
    // Checked without a wait, so blocking has to finish within `send`; no server answer is
    // involved.
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_ADD_BLOCK_USER), 1);
    ASSERT_TRUE(requestList());
    EXPECT_TRUE(listedHashes().contains(yui));
    EXPECT_FALSE(listedHashes().contains(mio));
    // A blocked user's arrival is not reported either.
    const int arrivals = log->count(C::MODEL_ADD_ONLINE_CLIENT);
    server_->callControl("push", {{"name", "getAddClient"},
                                  {"target", ownHash()},
                                  {"args", QJsonArray{QJsonObject{{"client_hash", mio}}}}});
    // The departure of an unblocked user serves as a marker behind the blocked arrival. Once it is
    // reported, an unchanged arrival count means the first push was dropped, not that it is still
    // on its way.
    server_->callControl("push", {{"name", "getDelClient"},
                                  {"target", ownHash()},
                                  {"args", QJsonArray{QJsonObject{{"client_hash", yui}}}}});
    ASSERT_TRUE(waitFor(C::MODEL_DELETE_ONLINE_CLIENT));
    EXPECT_EQ(log->count(C::MODEL_ADD_ONLINE_CLIENT), arrivals);
    EXPECT_EQ(log->last(C::MODEL_DELETE_ONLINE_CLIENT).value("client_hash"), yui);
}

TEST_F(UserListTest, ReportReachesTheServerAsWritten) {
    ASSERT_TRUE(signIn());
    send(C::VIEW_REQUEST_SEND_REPORT, {{"msg", "迷惑な書き込みです"}});
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_SEND_REPORT));
    EXPECT_EQ(callsNamed("requestSendReport")[0].toObject().value("record").toObject(),
              (QJsonObject{{"msg", "迷惑な書き込みです"}}));
}

TEST_F(UserListTest, GoingOfflineThenDisconnectingDropsLaterCalls) {
    ASSERT_TRUE(signIn());
    send(C::VIEW_REQUEST_OFFLINE);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_OFFLINE));
    EXPECT_EQ(callsNamed("requestOffline")[0].toObject().value("record").toObject(),
              (QJsonObject{{"client_hash", ownHash()}}));
    send(C::VIEW_DISCONNECT_SERVER);
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_DISCONNECT_SERVER), 1);
    // A disconnect the user asked for must not look like a failed connection.
    EXPECT_EQ(log->count(C::MODEL_FAILED_CONNECT_SERVER), 0);

    send(C::VIEW_REQUEST_ONLINE_USERS);
    send(C::VIEW_REQUEST_ONLINE_USERS);
    EXPECT_EQ(log->count(C::MODEL_CONNECT_ERROR), 2);
    EXPECT_EQ(log->last(C::MODEL_CONNECT_ERROR).value("message"), MsgConst::MSG_CONNECT_ERROR);
    // Gives a call that went out in spite of the error time to reach the server; without the pause
    // the empty record would prove little.
    QTest::qWait(200);
    EXPECT_TRUE(callsNamed("requestOnlineUsers").isEmpty());
}

// The server dropping the connection is reported once; the client does not reconnect.
TEST_F(UserListTest, ALostConnectionIsReportedAndNotRetried) {
    ASSERT_TRUE(signIn());
    server_->callControl("close", {{"target", ownHash()}});
    ASSERT_TRUE(waitFor(C::MODEL_FAILED_CONNECT_SERVER));
    EXPECT_TRUE(log->last(C::MODEL_FAILED_CONNECT_SERVER).isEmpty());
    QTest::qWait(200);
    // The one connect is the sign-in's own; a retry would make it two.
    EXPECT_EQ(callsNamed("connect").size(), 1);
    EXPECT_FALSE(proxy<RtmpProxy>()->connected());
}

TEST_F(UserListTest, RefusedListAndOfflineCarryTheirTitles) {
    ASSERT_TRUE(signIn());
    server_->callControl("script", {{"call", "requestOnlineUsers"}, {"mode", "failed"}});
    server_->callControl("script", {{"call", "requestOffline"}, {"mode", "failed"}});
    send(C::VIEW_REQUEST_ONLINE_USERS);
    send(C::VIEW_REQUEST_OFFLINE);
    // Only the second refusal is awaited. The list's refusal is read afterwards on the strength of
    // the calls being answered in the order they were sent.
    ASSERT_TRUE(waitFor(C::MODEL_FAILED_REQUEST_OFFLINE));
    EXPECT_EQ(log->last(C::MODEL_FAILED_REQUEST_ONLINE_USERS),
              (QVariantMap{{"title", MsgConst::TITLE_FAILED_REQUEST_ONLINE_USERS},
                           {"message", "サーバーで拒否されました"}}));
    EXPECT_EQ(log->last(C::MODEL_FAILED_REQUEST_OFFLINE).value("title"),
              MsgConst::TITLE_FAILED_REQUEST_OFFLINE);
    EXPECT_TRUE(proxy<RtmpProxy>()->connected());
}

}  // namespace
