#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/constant/AppConst.h"
#include "app/constant/UserListBody.h"
#include "app/constant/MsgConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "platform/rtmp/TypedObject.h"
#include "support/AppCoreFixture.h"
#include "support/QtPrinters.h"

namespace {

using C = AppConst;

// The server's calls as the connection hands them to the client, without a server.
class CallClientTest : public AppCoreFixture {
protected:
    void SetUp() override {
        boot();
        proxy<AccountVoProxy>()->vo.clientHash = "me";
        log->clear();
    }
    void serverCalls(const QString& name, const QVariantList& args) {
        proxy<RtmpProxy>()->client().invoke(name, args);
    }
    RtmpVO& call() { return proxy<RtmpProxy>()->vo; }
};

// Every answer, in every shape the server may send: failed only for a result of 0; a missing
// result is a success, and so is an answer that carries no record at all.
TEST_F(CallClientTest, AnswersFailOnlyOnResultZero) {
    const struct {
        const char* answer;
        QString failed;
        QString succeeded;
        QString title;  // the failure's fixed title, if any
    } cases[] = {
        {"responseAddClient", C::MODEL_FAILED_REGISTER_USER, C::MODEL_SUCCESS_REGISTER_USER, ""},
        {"responseRegisterOnline", C::MODEL_FAILED_REQUEST_REGISTER_ONLINE,
         C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE, MsgConst::TITLE_FAILED_REQUEST_REGISTER_ONLINE},
        {"responseOnlineUsers", C::MODEL_FAILED_REQUEST_ONLINE_USERS,
         C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, MsgConst::TITLE_FAILED_REQUEST_ONLINE_USERS},
        {"responseOffline", C::MODEL_FAILED_REQUEST_OFFLINE, C::MODEL_SUCCESS_REQUEST_OFFLINE,
         MsgConst::TITLE_FAILED_REQUEST_OFFLINE},
        {"responseSendReport", C::MODEL_FAILED_REQUEST_SEND_REPORT,
         C::MODEL_SUCCESS_REQUEST_SEND_REPORT, ""},
        {"responseChatCall", C::MODEL_FAILED_REQUEST_CHAT_CALL, C::MODEL_SUCCESS_REQUEST_CHAT_CALL,
         ""},
        {"responseStopChatCall", C::MODEL_FAILED_REQUEST_STOP_CHAT_CALL,
         C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL, ""},
        {"responseSendMessage", C::MODEL_FAILED_SEND_MESSAGE, C::MODEL_SUCCESS_SEND_MESSAGE, ""},
        {"responseCamOff", C::MODEL_FAILED_REQUEST_CAM_OFF, C::MODEL_SUCCESS_CAM_OFF, ""},
        {"responseCamOn", C::MODEL_FAILED_REQUEST_CAM_ON, C::MODEL_SUCCESS_CAM_ON, ""},
        {"responseChangeCameraRotation", C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION,
         C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, ""},
        {"responseEndChat", C::MODEL_FAILED_REQUEST_END_CHAT, C::MODEL_SUCCESS_REQUEST_END_CHAT,
         ""},
    };
    const struct {
        const char* shape;
        QVariantList args;
        bool fails;
    } shapes[] = {
        {"no argument", {}, false},
        {"null", {QVariant::fromValue(nullptr)}, false},
        {"not a record", {QString("result=0")}, false},
        {"a list", {QVariantList{0}}, false},
        {"record without result", {QVariantMap()}, false},
        {"result 0", {QVariantMap{{"result", 0}, {"reason", "だめです"}}}, true},
        {"result text 0", {QVariantMap{{"result", "0"}, {"reason", 7}}}, true},
        {"result 1", {QVariantMap{{"result", 1}}}, false},
        {"result 2", {QVariantMap{{"result", 2}}}, false},
    };
    for (const auto& c : cases) {
        for (const auto& shape : shapes) {
            log->clear();
            serverCalls(c.answer, shape.args);
            EXPECT_EQ(log->names(), QStringList{shape.fails ? c.failed : c.succeeded})
                << c.answer << ", " << shape.shape;
        }
        log->clear();
        serverCalls(c.answer, {QVariantMap{{"result", 0}, {"reason", "だめです"}}});
        serverCalls(c.answer, {QVariantMap{{"result", "0"}, {"reason", 7}}});
        EXPECT_EQ(log->entries[0].body.value("message"), "だめです") << c.answer;
        EXPECT_EQ(log->entries[1].body.value("message"), "7") << c.answer;
        if (!c.title.isEmpty()) {
            EXPECT_EQ(log->entries[0].body.value("title"), c.title) << c.answer;
        }
    }
    // The answer to an invitation's answer reports only its failure.
    for (const auto& shape : shapes) {
        log->clear();
        serverCalls("responseAnswerChatCall", shape.args);
        EXPECT_EQ(log->names(), shape.fails ? QStringList{C::MODEL_FAILED_REQUEST_ANSWER_CHAT_CALL}
                                            : QStringList{})
            << shape.shape;
    }
}

// What announcements without a record, another type or unknown names do: never a crash,
// never an announcement made up.
TEST_F(CallClientTest, HostileCallsAreDroppedOrReadAsEmpty) {
    serverCalls("getChatCall", {42});
    serverCalls("getStartChat", {QVariantList{1, 2}});
    serverCalls("responseOnlineUsers", {QVariantMap{{"users", "everyone"}}});
    serverCalls("responseOnlineUsers",
                {QVariantMap{{"users", QVariantList{5, "x", QVariantMap{{"client_hash", "u1"}}}}}});
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_SUCCESS_REQUEST_ONLINE_USERS,
                                         C::MODEL_SUCCESS_REQUEST_ONLINE_USERS}));
    EXPECT_TRUE(UserListBody::users(log->entries[0].body).isEmpty());
    EXPECT_EQ(UserListBody::users(log->entries[1].body),
              (QVariantList{QVariantMap{{"client_hash", "u1"}}}));
    EXPECT_FALSE(proxy<RtmpProxy>()->client().hasMethod("getSomethingElse"));
    // Records typed by the server read like plain ones; announcements without one still count.
    serverCalls("getMessage", {QVariant::fromValue(rtmp::TypedObject{"Msg", {{"msg", "やあ"}}})});
    serverCalls("getEndChat", {});
    EXPECT_EQ(log->last(C::MODEL_GET_MESSAGE).value("message"), "やあ");
    EXPECT_EQ(log->count(C::MODEL_GET_PARTNER_END_CHAT), 1);
}

TEST_F(CallClientTest, OnlineListAndArrivalsLeaveOutTheBlockedAndTheOwn) {
    proxy<AccountVoProxy>()->addBlockUser("blocked");
    log->clear();
    serverCalls("responseOnlineUsers",
                {QVariantMap{{"users", QVariantList{QVariantMap{{"client_hash", "blocked"}},
                                                    QVariantMap{{"client_hash", "a"}},
                                                    QVariantMap{{"client_hash", "b"}}}}}});
    EXPECT_EQ(UserListBody::users(log->last(C::MODEL_SUCCESS_REQUEST_ONLINE_USERS)),
              (QVariantList{QVariantMap{{"client_hash", "a"}}, QVariantMap{{"client_hash", "b"}}}));
    serverCalls("getAddClient", {QVariantMap{{"client_hash", "me"}}});
    serverCalls("getAddClient", {QVariantMap{{"client_hash", "blocked"}}});
    serverCalls("getAddClient", {QVariantMap{{"client_hash", "c"},
                                             {"handle_name", "ゆい"},
                                             {"extra", "dropped"}}});
    EXPECT_EQ(log->count(C::MODEL_ADD_ONLINE_CLIENT), 1);
    const QVariantList arrived = UserListBody::users(log->last(C::MODEL_ADD_ONLINE_CLIENT));
    ASSERT_EQ(arrived.size(), 1) << "an arrival is a list of one user";
    EXPECT_EQ(arrived[0].toMap().keys(), (QStringList{"client_hash", "comment", "handle_name", "sex"}));
}

TEST_F(CallClientTest, PartnerFollowsCallsAndTheChatsStart) {
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "first"}}});
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "second"}}});
    EXPECT_EQ(call().partnerClientHash, "second");
    proxy<RtmpProxy>()->requestAnswerChatCall(
        {{"result", C::CHAT_CALL_ACCEPT}, {"caller_client_hash", "second"}});
    serverCalls("getStartChat", {QVariantMap{{"publish_key", "me"}, {"play_key", "second"}}});
    EXPECT_EQ(call().publishKey, "me");
    EXPECT_EQ(call().playKey, "second");
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "third"}}});
    EXPECT_EQ(call().partnerClientHash, "second");  // a chat is under way
    EXPECT_EQ(log->count(C::MODEL_GET_CHAT_CALL), 3);
    EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), 1);
}

// A start of chat turns the camera on: it is taken only for the partner the user agreed to,
// with both keys given as texts.
TEST_F(CallClientTest, AChatStartsOnlyForTheAcceptedPartnerWithTextKeys) {
    RtmpProxy& client = *proxy<RtmpProxy>();
    const auto called = [&](int answer) {
        serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "yui"}}});
        client.requestAnswerChatCall({{"result", answer}, {"caller_client_hash", "yui"}});
    };
    // The user invites; the invited user's answer when one is given.
    const auto invited = [&](std::optional<int> answer) {
        client.requestChatCall({{"answer_client_hash", "yui"}, {"caller_client_hash", "me"}});
        if (answer) serverCalls("getAnswerChatCall", {QVariantMap{{"result", *answer}}});
    };
    const std::vector<std::pair<const char*, std::function<void()>>> agreements{
        {"nothing asked", [] {}},
        {"an incoming call accepted", [&] { called(C::CHAT_CALL_ACCEPT); }},
        {"an incoming call refused", [&] { called(C::CHAT_CALL_DENY); }},
        {"an invitation accepted", [&] { invited(1); }},
        {"an invitation made, not yet answered", [&] { invited(std::nullopt); }},
        {"an invitation refused", [&] { invited(0); }},
        {"an invitation accepted, then given up",
         [&] {
             invited(1);
             client.requestStopChatCall({{"answer_client_hash", "yui"}});
         }},
    };
    const std::vector<std::pair<const char*, QVariantMap>> starts{
        {"empty publish key", {{"publish_key", ""}, {"play_key", "yui"}}},
        {"numeric play key", {{"publish_key", "me"}, {"play_key", 7.0}}},
        {"no play key", {{"publish_key", "me"}}},
        {"another user's key", {{"publish_key", "me"}, {"play_key", "mio"}}},
        {"a record for a key", {{"publish_key", "me"}, {"play_key", QVariantMap{{"yui", 1}}}}},
        {"the agreed partner", {{"publish_key", "me"}, {"play_key", "yui"}}},
    };
    const QStringList agreed{"an incoming call accepted", "an invitation accepted"};
    for (const auto& [agreement, make] : agreements) {
        for (const auto& [start, body] : starts) {
            client.clearCallState();
            make();
            log->clear();
            serverCalls("getStartChat", {body});
            const bool taken = agreed.contains(agreement) && QString(start) == "the agreed partner";
            EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), taken ? 1 : 0)
                << agreement << ", " << start;
            EXPECT_EQ(call().publishKey, taken ? "me" : "") << agreement << ", " << start;
        }
    }
    // Once taken, the same start again is not.
    client.clearCallState();
    invited(1);
    log->clear();
    serverCalls("getStartChat", {QVariantMap{{"publish_key", "me"}, {"play_key", "yui"}}});
    serverCalls("getStartChat", {QVariantMap{{"publish_key", "me"}, {"play_key", "yui"}}});
    EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), 1);
}

TEST_F(CallClientTest, AnswerToAnInvitationIsAcceptDenyOrNothing) {
    for (const QVariant& result : {QVariant(1), QVariant(0), QVariant(2), QVariant(), QVariant("x")}) {
        serverCalls("getAnswerChatCall", {QVariantMap{{"result", result}}});
    }
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL,
                                         C::MODEL_DENY_GET_ANSWER_CHAT_CALL}));
    EXPECT_EQ(log->last(C::MODEL_DENY_GET_ANSWER_CHAT_CALL).value("message"),
              MsgConst::MSG_DENY_CHAT_CALL);
}

// A stop that names a caller other than the partner is about an invitation already replaced.
TEST_F(CallClientTest, StopOfAnotherCallerIsIgnored) {
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "second"}}});
    log->clear();
    serverCalls("getStopChatCall", {QVariantMap{{"client_hash", "first"}}});
    EXPECT_TRUE(log->entries.empty());
    serverCalls("getStopChatCall", {QVariantMap{{"client_hash", "second"}}});
    serverCalls("getStopChatCall", {});
    EXPECT_EQ(log->count(C::MODEL_GET_STOP_CHAT_CALL), 2);
    EXPECT_TRUE(log->last(C::MODEL_GET_STOP_CHAT_CALL).isEmpty());
}

// Refused camera and rotation calls change no state and no stored key.
TEST_F(CallClientTest, RefusedDeviceCallsChangeNothing) {
    serverCalls("responseCamOff", {QVariantMap{{"result", 0}, {"reason", "no"}}});
    serverCalls("responseCamOn", {QVariantMap{{"result", 0}, {"reason", "no"}}});
    serverCalls("responseChangeCameraRotation",
                {QVariantMap{{"result", 0}, {"reason", "no"}, {"rotation", 90}}});
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_FAILED_REQUEST_CAM_OFF, C::MODEL_FAILED_REQUEST_CAM_ON,
                                         C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION}));
    EXPECT_EQ(log->last(C::MODEL_FAILED_REQUEST_CAM_ON),
              (QVariantMap{{"result", 0}, {"reason", "no"}, {"message", "no"}}));
    const auto& stored = proxy<LocalSharedProxy>()->vo.so->data();
    EXPECT_FALSE(stored.contains(LocalSharedProxy::CAM_NUMBER));
    EXPECT_FALSE(stored.contains(LocalSharedProxy::CAM_ROTATION));
}

TEST_F(CallClientTest, ConnectingWithoutACallServerAddressFails) {
    core->sendNotification(C::VIEW_CONNECT_SERVER);
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_FAILED_CONNECT_SERVER, C::VIEW_CONNECT_SERVER}));
    EXPECT_FALSE(proxy<RtmpProxy>()->connected());
}

TEST_F(CallClientTest, EveryCallWhileDisconnectedReportsAndIsDropped) {
    auto client = proxy<RtmpProxy>();
    client->requestOnlineUsers({});
    client->requestEndChat();
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_CONNECT_ERROR, C::MODEL_CONNECT_ERROR}));
    proxy<AccountVoProxy>()->addBlockUser("blocked");
    log->clear();
    // A blocked caller's refusal, too, needs the connection.
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "blocked"}}});
    EXPECT_EQ(log->names(), QStringList{C::MODEL_CONNECT_ERROR});
    EXPECT_EQ(log->last(C::MODEL_CONNECT_ERROR).value("message"), MsgConst::MSG_CONNECT_ERROR);
}

}  // namespace
