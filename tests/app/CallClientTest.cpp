/*
 * Plays the server's part by invoking the client's methods directly, then checks which
 * notifications come out and what the call state and the store hold. An answer counts only while a
 * request of its name waits for it, so tests send the request first and clear the log before the
 * answer. connectLocally() is called where a request has to wait for its answer; the server's own
 * announcements are taken without it. Tests that let a wait run out shorten it through the
 * environment and then wait for the notification it raises.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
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
        // The user's own hash, by which arrivals of the user are recognised and left out. The log
        // is cleared so that a test's first entry is its own and not one from start-up.
        proxy<AccountVoProxy>()->vo.clientHash = "me";
        log->clear();
    }
    // The named method has run when this returns, so its notifications can be checked on the next
    // line.
    void serverCalls(const QString& name, const QVariantList& args) {
        proxy<RtmpProxy>()->client().invoke(name, args);
    }
    RtmpVO& call() { return proxy<RtmpProxy>()->vo; }
};

// The waits cut short for the tests that let one run out; restored afterwards.
class ShortWait {
public:
    // A wait takes its length when its request is made, so this has to exist before the request,
    // and a later setMs() changes only the requests that follow it.
    explicit ShortWait(int ms = 50) { setMs(ms); }
    // This also runs when an ASSERT leaves the test early, so later tests get the default wait
    // again.
    ~ShortWait() { qunsetenv("PELIVO_WAIT_TIMEOUT_MS"); }
    void setMs(int ms) { qputenv("PELIVO_WAIT_TIMEOUT_MS", QByteArray::number(ms)); }
};

using Ask = std::function<void(RtmpProxy&)>;

// Wraps a request method so that the tables can hold all of them as one type. The request is sent
// with an empty body, since these tests look only at the answer. requestEndChat() takes no
// argument and therefore needs its own lambda.
Ask asking(void (RtmpProxy::*request)(const QVariantMap&)) {
    return [request](RtmpProxy& client) { (client.*request)({}); };
}

// A registered user as the server answers a registration.
const QVariantMap kRegisteredUser{
    {"result", 1}, {"handle_name", "さくら"}, {"comment", ""}, {"sex", 2}, {"client_hash", "h1"}};

// Every answer to a call, in every shape the server may send: failed only for a result of 0;
// a missing result is a success, and so is an answer that carries no record at all, except
// for a registration, whose success is read for the registered user.
TEST_F(CallClientTest, AnswersFailOnlyOnResultZero) {
    connectLocally();
    const struct {
        const char* answer;
        Ask ask;
        QString failed;
        QString succeeded;
        QString title;  // the failure's fixed title, if any
        // Set for the two registrations, where an answer without the registered user counts as a
        // failure even if its result is not 0.
        bool readsUser = false;
    } cases[] = {
        {"responseAddClient", asking(&RtmpProxy::requestAddClient), C::MODEL_FAILED_REGISTER_USER,
         C::MODEL_SUCCESS_REGISTER_USER, "", true},
        {"responseRegisterOnline", asking(&RtmpProxy::requestRegisterOnline),
         C::MODEL_FAILED_REQUEST_REGISTER_ONLINE, C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE,
         MsgConst::TITLE_FAILED_REQUEST_REGISTER_ONLINE, true},
        {"responseOnlineUsers", asking(&RtmpProxy::requestOnlineUsers),
         C::MODEL_FAILED_REQUEST_ONLINE_USERS, C::MODEL_SUCCESS_REQUEST_ONLINE_USERS,
         MsgConst::TITLE_FAILED_REQUEST_ONLINE_USERS},
        {"responseOffline", asking(&RtmpProxy::requestOffline), C::MODEL_FAILED_REQUEST_OFFLINE,
         C::MODEL_SUCCESS_REQUEST_OFFLINE, MsgConst::TITLE_FAILED_REQUEST_OFFLINE},
        {"responseSendReport", asking(&RtmpProxy::requestSendReport),
         C::MODEL_FAILED_REQUEST_SEND_REPORT, C::MODEL_SUCCESS_REQUEST_SEND_REPORT, ""},
        {"responseChatCall", asking(&RtmpProxy::requestChatCall), C::MODEL_FAILED_REQUEST_CHAT_CALL,
         C::MODEL_SUCCESS_REQUEST_CHAT_CALL, ""},
        {"responseStopChatCall", asking(&RtmpProxy::requestStopChatCall),
         C::MODEL_FAILED_REQUEST_STOP_CHAT_CALL, C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL, ""},
        {"responseSendMessage", asking(&RtmpProxy::requestSendMessage),
         C::MODEL_FAILED_SEND_MESSAGE, C::MODEL_SUCCESS_SEND_MESSAGE, ""},
        {"responseCamOff", asking(&RtmpProxy::requestCamOff), C::MODEL_FAILED_REQUEST_CAM_OFF,
         C::MODEL_SUCCESS_CAM_OFF, ""},
        {"responseCamOn", asking(&RtmpProxy::requestCamOn), C::MODEL_FAILED_REQUEST_CAM_ON,
         C::MODEL_SUCCESS_CAM_ON, ""},
        {"responseChangeCameraRotation", asking(&RtmpProxy::requestChangeCameraRotation),
         C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION,
         C::MODEL_SUCCESS_REQUEST_CHANGE_CAMERA_ROTATION, ""},
        {"responseEndChat", [](RtmpProxy& client) { client.requestEndChat(); },
         C::MODEL_FAILED_REQUEST_END_CHAT, C::MODEL_SUCCESS_REQUEST_END_CHAT, ""},
    };
    // Only a record can fail by its result: the text "result=0" and the list holding 0 are no
    // records and pass as answers without one. Inside a record the text "0" counts like the number
    // 0, and a result of 2 is as good as 1.
    const struct {
        const char* shape;
        QVariantList args;
        bool fails;
        bool carriesUser = false;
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
        {"result 1 with the user", {kRegisteredUser}, false, true},
    };
    RtmpProxy& client = *proxy<RtmpProxy>();
    for (const auto& c : cases) {
        for (const auto& shape : shapes) {
            // An answer uses up the wait of its request, so each shape needs a request of its own.
            // The log is cleared after asking, so that it holds only what the answer caused.
            c.ask(client);
            log->clear();
            serverCalls(c.answer, shape.args);
            // For example, {"result": 1} is a success for responseOffline but a failure for
            // responseAddClient, because it does not carry the user.
            const bool fails = shape.fails || (c.readsUser && !shape.carriesUser);
            EXPECT_EQ(log->names(), QStringList{fails ? c.failed : c.succeeded})
                << c.answer << ", " << shape.shape;
        }
        // Two requests wait, so both of the failing answers below are taken.
        c.ask(client);
        c.ask(client);
        log->clear();
        serverCalls(c.answer, {QVariantMap{{"result", 0}, {"reason", "だめです"}}});
        serverCalls(c.answer, {QVariantMap{{"result", "0"}, {"reason", 7}}});
        // This stops the test before the two entries are indexed, since reading past the end would
        // be undefined.
        ASSERT_EQ(log->entries.size(), 2u) << c.answer;
        EXPECT_EQ(log->entries[0].body.value("message"), "だめです") << c.answer;
        // The reason was sent as the number 7 and is reported as text.
        EXPECT_EQ(log->entries[1].body.value("message"), "7") << c.answer;
        if (!c.title.isEmpty()) {
            EXPECT_EQ(log->entries[0].body.value("title"), c.title) << c.answer;
        }
    }
    // The answer to an invitation's answer reports only its failure.
    for (const auto& shape : shapes) {
        // The request is repeated for each shape because without a waiting request even the
        // failing shapes would raise nothing, and the quiet success would prove nothing.
        client.requestAnswerChatCall({});
        log->clear();
        serverCalls("responseAnswerChatCall", shape.args);
        EXPECT_EQ(log->names(), shape.fails ? QStringList{C::MODEL_FAILED_REQUEST_ANSWER_CHAT_CALL}
                                            : QStringList{})
            << shape.shape;
    }
}

// An answer acts only for a call of its name that waits for it: a camera-on nobody asked for
// would put the camera back on the stream, a registration nobody asked for would be saved.
TEST_F(CallClientTest, AnswersNobodyWaitedForAreDropped) {
    connectLocally();
    RtmpProxy& client = *proxy<RtmpProxy>();
    // This is the one request that waits. The answers in the loop carry other names, so they must
    // neither raise anything nor use up this wait.
    client.requestOnlineUsers({});
    for (const char* answer :
         {"responseAddClient", "responseRegisterOnline", "responseOffline", "responseSendReport",
          "responseChatCall", "responseStopChatCall", "responseAnswerChatCall",
          "responseSendMessage", "responseCamOff", "responseCamOn", "responseChangeCameraRotation",
          "responseEndChat"}) {
        // Each name is tried without a record, with a full success and with a failure, so that
        // neither outcome gets through unasked.
        serverCalls(answer, {});
        serverCalls(answer, {kRegisteredUser});
        serverCalls(answer, {QVariantMap{{"result", 0}, {"reason", "no"}}});
    }
    EXPECT_TRUE(log->entries.empty()) << log->names().join(", ").toStdString();
    serverCalls("responseOnlineUsers", {QVariantMap{{"users", QVariantList{}}}});
    // The first answer used up the only wait, so this repeat is dropped and the log keeps a single
    // entry.
    serverCalls("responseOnlineUsers", {QVariantMap{{"users", QVariantList{}}}});
    EXPECT_EQ(log->names(), QStringList{C::MODEL_SUCCESS_REQUEST_ONLINE_USERS})
        << "one call, one answer";
}

// A registration's success is saved as the account over the stored one: one that lacks the
// user the server registered is that step's failure, so no blank overwrites the store.
TEST_F(CallClientTest, ARegistrationAnswerWithoutTheUserIsTheStepsFailure) {
    connectLocally();
    RtmpProxy& client = *proxy<RtmpProxy>();
    // Returns the registered user with one field changed: a valid value replaces the field, the
    // default invalid one removes it. An empty string is still a valid QVariant, so passing ""
    // gives a blank field and not a missing one.
    const auto without = [](const QString& field, const QVariant& value = {}) {
        QVariantMap record = kRegisteredUser;
        if (value.isValid()) {
            record.insert(field, value);
        } else {
            record.remove(field);
        }
        return record;
    };
    // The hash and the name must be texts that are not empty, while the comment has only to be
    // present, as it is blank in the whole user too. The sex may come as the text "1" but must be
    // 1 or 2. A missing result does no harm as long as the user is there.
    const struct {
        const char* record;
        QVariantMap answer;
        bool registers;
    } cases[] = {
        {"the whole user", kRegisteredUser, true},
        {"no result, the whole user", without("result"), true},
        {"only a result", {{"result", 1}}, false},
        {"no client hash", without("client_hash"), false},
        {"an empty client hash", without("client_hash", ""), false},
        {"a number for a client hash", without("client_hash", 7), false},
        {"no handle name", without("handle_name"), false},
        {"an empty handle name", without("handle_name", ""), false},
        {"no comment", without("comment"), false},
        {"no sex", without("sex"), false},
        {"a sex other than 1 and 2", without("sex", 3), false},
        {"sex as text", without("sex", "1"), true},
    };
    const struct {
        const char* answer;
        Ask ask;
        QString failed;
        QString succeeded;
    } answers[] = {
        {"responseAddClient", asking(&RtmpProxy::requestAddClient), C::MODEL_FAILED_REGISTER_USER,
         C::MODEL_SUCCESS_REGISTER_USER},
        {"responseRegisterOnline", asking(&RtmpProxy::requestRegisterOnline),
         C::MODEL_FAILED_REQUEST_REGISTER_ONLINE, C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE},
    };
    for (const auto& a : answers) {
        for (const auto& c : cases) {
            a.ask(client);
            log->clear();
            serverCalls(a.answer, {c.answer});
            EXPECT_EQ(log->names(), QStringList{c.registers ? a.succeeded : a.failed})
                << a.answer << ", " << c.record;
            if (!c.registers) {
                // These records carry no reason of their own, so the failure is reported with the
                // fixed connection message.
                EXPECT_EQ(log->entries.back().body.value("message"), MsgConst::MSG_CONNECT_ERROR)
                    << a.answer << ", " << c.record;
            }
        }
    }
}

// What announcements without a record, another type or unknown names do: never a crash,
// never an announcement made up.
TEST_F(CallClientTest, HostileCallsAreDroppedOrReadAsEmpty) {
    connectLocally();
    // Two requests, because each of the two user lists below uses up one wait.
    proxy<RtmpProxy>()->requestOnlineUsers({});
    proxy<RtmpProxy>()->requestOnlineUsers({});
    // Neither 42 nor a list is a record, so no caller is announced and no chat starts; the log
    // below holds only the two list answers.
    serverCalls("getChatCall", {42});
    serverCalls("getStartChat", {QVariantList{1, 2}});
    serverCalls("responseOnlineUsers", {QVariantMap{{"users", "everyone"}}});
    serverCalls("responseOnlineUsers",
                {QVariantMap{{"users", QVariantList{5, "x", QVariantMap{{"client_hash", "u1"}}}}}});
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_SUCCESS_REQUEST_ONLINE_USERS,
                                         C::MODEL_SUCCESS_REQUEST_ONLINE_USERS}));
    // A text in place of the list is read as no users, and the answer still counts as a success.
    // In the second answer the 5 and "x" are skipped and the one record is kept.
    EXPECT_TRUE(UserListBody::users(log->entries[0].body).isEmpty());
    EXPECT_EQ(UserListBody::users(log->entries[1].body),
              (QVariantList{QVariantMap{{"client_hash", "u1"}}}));
    EXPECT_FALSE(proxy<RtmpProxy>()->client().hasMethod("getSomethingElse"));
    // Records typed by the server read like plain ones; announcements without one still count.
    serverCalls("getMessage", {QVariant::fromValue(rtmp::TypedObject{"Msg", {{"msg", "やあ"}}})});
    // The end needs nothing from a record, so it is announced even without an argument.
    serverCalls("getEndChat", {});
    EXPECT_EQ(log->last(C::MODEL_GET_MESSAGE).value("message"), "やあ");
    EXPECT_EQ(log->count(C::MODEL_GET_PARTNER_END_CHAT), 1);
}

TEST_F(CallClientTest, OnlineListAndArrivalsLeaveOutTheBlockedAndTheOwn) {
    // The block has to stand before the answer arrives, because the list is filtered as it is
    // taken.
    proxy<AccountVoProxy>()->addBlockUser("blocked");
    connectLocally();
    proxy<RtmpProxy>()->requestOnlineUsers({});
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
    // Three arrivals were sent: the user's own and the blocked one are left out, and only "c" is
    // announced.
    EXPECT_EQ(log->count(C::MODEL_ADD_ONLINE_CLIENT), 1);
    const QVariantList arrived = UserListBody::users(log->last(C::MODEL_ADD_ONLINE_CLIENT));
    ASSERT_EQ(arrived.size(), 1) << "an arrival is a list of one user";
    // An arrival is brought to a fixed set of four keys: "extra" is dropped, while "comment" and
    // "sex" are there although the server sent neither. QMap lists its keys in sorted order, which
    // is the order expected here.
    EXPECT_EQ(arrived[0].toMap().keys(), (QStringList{"client_hash", "comment", "handle_name", "sex"}));
}

TEST_F(CallClientTest, PartnerFollowsCallsAndTheChatsStart) {
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "first"}}});
    // While no chat runs, the latest caller replaces the one before as the partner.
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "second"}}});
    EXPECT_EQ(call().partnerClientHash, "second");
    // Without this acceptance the start that follows would be refused and both keys would stay
    // empty.
    proxy<RtmpProxy>()->requestAnswerChatCall(
        {{"result", C::CHAT_CALL_ACCEPT}, {"caller_client_hash", "second"}});
    serverCalls("getStartChat", {QVariantMap{{"publish_key", "me"}, {"play_key", "second"}}});
    EXPECT_EQ(call().publishKey, "me");
    EXPECT_EQ(call().playKey, "second");
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "third"}}});
    // The third call is still announced, which makes the count 3, but it must not change the
    // partner of the running chat.
    EXPECT_EQ(call().partnerClientHash, "second");  // a chat is under way
    EXPECT_EQ(log->count(C::MODEL_GET_CHAT_CALL), 3);
    EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), 1);
}

// A start of chat turns the camera on: it is taken only for the partner the user agreed to,
// with both keys given as texts.
TEST_F(CallClientTest, AChatStartsOnlyForTheAcceptedPartnerWithTextKeys) {
    // No connection is made here. The requests still record what the user agreed to, although they
    // cannot be sent, and whatever they log is cleared before the start is tried.
    RtmpProxy& client = *proxy<RtmpProxy>();
    const auto called = [&](int answer) {
        serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "yui"}}});
        client.requestAnswerChatCall({{"result", answer}, {"caller_client_hash", "yui"}});
    };
    // The user invites; the invited user's answer when one is given.
    const auto invited = [&](std::optional<int> answer) {
        // The invitation comes before its answer, because an answer without a waiting invitation
        // is nobody's. An empty optional leaves the invitation waiting.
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
    // Only the last of these is complete: two texts that are not empty, with a play key naming
    // yui, the user all the agreements are about. Each of the others breaks one of these
    // conditions.
    const std::vector<std::pair<const char*, QVariantMap>> starts{
        {"empty publish key", {{"publish_key", ""}, {"play_key", "yui"}}},
        {"numeric play key", {{"publish_key", "me"}, {"play_key", 7.0}}},
        {"no play key", {{"publish_key", "me"}}},
        {"another user's key", {{"publish_key", "me"}, {"play_key", "mio"}}},
        {"a record for a key", {{"publish_key", "me"}, {"play_key", QVariantMap{{"yui", 1}}}}},
        {"the agreed partner", {{"publish_key", "me"}, {"play_key", "yui"}}},
    };
    // Of the 42 pairs of agreement and start, just two may open a chat: these two agreements, each
    // with the agreed partner's start.
    const QStringList agreed{"an incoming call accepted", "an invitation accepted"};
    for (const auto& [agreement, make] : agreements) {
        for (const auto& [start, body] : starts) {
            // A refused start leaves its agreement standing, so without this reset an acceptance
            // from one pair would let a start through in the next.
            client.clearCallState();
            make();
            log->clear();
            serverCalls("getStartChat", {body});
            const bool taken = agreed.contains(agreement) && QString(start) == "the agreed partner";
            EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), taken ? 1 : 0)
                << agreement << ", " << start;
            // A refused start must not leave a key behind either, not even the valid "me" that
            // most of these records carry.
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

// The agreement a start needs, across invitations and calls that overlap: an accepted call
// outlives the user's other invitations, and an invitation or call that ended opens no chat.
TEST_F(CallClientTest, AnAgreementLastsUntilItsStartOrItsEnd) {
    // Unlike the test before, this one needs the connection, since some stories include the
    // server's answer to a request and such an answer counts only while it is waited for.
    connectLocally();
    RtmpProxy& client = *proxy<RtmpProxy>();
    const auto invite = [&](const QString& user) {
        client.requestChatCall({{"answer_client_hash", user}, {"caller_client_hash", "me"}});
    };
    const auto invitee = [&](int result) {
        serverCalls("getAnswerChatCall", {QVariantMap{{"result", result}}});
    };
    // The call arrives first and makes yui the partner, then the user accepts it by the caller's
    // hash.
    const auto acceptYui = [&] {
        serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "yui"}}});
        client.requestAnswerChatCall(
            {{"result", C::CHAT_CALL_ACCEPT}, {"caller_client_hash", "yui"}});
    };
    // The flag says whether a start naming yui is taken after the story. When mio is invited and
    // yui's call is then accepted, mio's acceptance finds no waiting invitation and yui stays
    // agreed. When yui's call is accepted first, inviting mio or giving that invitation up leaves
    // yui's agreement alone. It ends when the server refuses the answer or yui gives up.
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> stories{
        {"yui's invitation accepted",
         [&] {
             invite("yui");
             serverCalls("responseChatCall", {QVariantMap{{"result", 1}}});
             invitee(1);
         },
         true},
        {"yui's invitation refused by the server, then accepted",
         [&] {
             invite("yui");
             serverCalls("responseChatCall", {QVariantMap{{"result", 0}, {"reason", "no"}}});
             invitee(1);
         },
         false},
        {"mio invited, yui's call accepted, then mio accepts",
         [&] {
             invite("mio");
             acceptYui();
             invitee(1);
         },
         true},
        {"yui's call accepted, then mio's invitation given up",
         [&] {
             acceptYui();
             client.requestStopChatCall({{"answer_client_hash", "mio"}});
         },
         true},
        {"yui's call accepted, then mio invited",
         [&] {
             acceptYui();
             invite("mio");
         },
         true},
        {"yui's call accepted, the server refused the answer",
         [&] {
             acceptYui();
             serverCalls("responseAnswerChatCall", {QVariantMap{{"result", 0}, {"reason", "no"}}});
         },
         false},
        {"yui's call accepted, then yui gave up",
         [&] {
             acceptYui();
             serverCalls("getStopChatCall", {QVariantMap{{"client_hash", "yui"}}});
         },
         false},
    };
    for (const auto& [story, make, taken] : stories) {
        client.clearCallState();
        make();
        log->clear();
        // The start names yui in every story, so an agreement with mio alone could never open the
        // chat.
        serverCalls("getStartChat", {QVariantMap{{"publish_key", "me"}, {"play_key", "yui"}}});
        EXPECT_EQ(log->count(C::MODEL_SHOW_VIDEO_CHAT_VIEW), taken ? 1 : 0) << story;
    }
}

// "呼出失敗": the invitation's answer never came, so the user has no calling popup to cancel
// with; the invited user's later acceptance opens no chat.
TEST_F(CallClientTest, AnInvitationWhoseAnswerNeverCameOpensNoChat) {
    ShortWait wait;
    connectLocally();
    proxy<RtmpProxy>()->requestChatCall(
        {{"answer_client_hash", "yui"}, {"caller_client_hash", "me"}});
    // When the wait runs out, the failure is reported and the invitation ends with it.
    ASSERT_TRUE(waitFor(C::MODEL_FAILED_REQUEST_CHAT_CALL));
    log->clear();
    serverCalls("getAnswerChatCall", {QVariantMap{{"result", 1}}});
    serverCalls("getStartChat", {QVariantMap{{"publish_key", "me"}, {"play_key", "yui"}}});
    // Both steps have to be stopped: the acceptance is not reported, as no invitation waits for
    // it, and the start finds no agreement and stores no key.
    EXPECT_TRUE(log->entries.empty()) << log->names().join(", ").toStdString();
    EXPECT_TRUE(call().publishKey.isEmpty());
}

// A chat's end ends the waits of its calls: none raises its error in the next chat, and an
// answer that comes after the end acts on nothing.
TEST_F(CallClientTest, AChatsEndEndsItsWaits) {
    // The three chat requests are made with a wait of 50 ms and the list request after them with
    // 400 ms. When the list's failure arrives, the time of the other three has long passed, so any
    // failure of theirs would already be in the log.
    ShortWait wait(50);
    connectLocally();
    RtmpProxy& client = *proxy<RtmpProxy>();
    client.requestSendMessage({{"msg", "やあ"}});
    client.requestCamOn({});
    client.requestChangeCameraRotation({{"rotation", 90}});
    // This ends the chat's waits before they can run out, so it has to come after all three
    // requests.
    core->sendNotification(C::VIEW_END_VIDEO_CHAT);
    // A wait outside the chat, longer than theirs, runs out after them.
    wait.setMs(400);
    client.requestOnlineUsers({});
    ASSERT_TRUE(waitFor(C::MODEL_FAILED_REQUEST_ONLINE_USERS));
    // The request for the camera was made but its wait ended with the chat, so even a success is
    // dropped here and cannot turn the camera on.
    serverCalls("responseCamOn", {QVariantMap{{"result", 1}}});
    for (const QString& name :
         {C::MODEL_FAILED_SEND_MESSAGE, C::MODEL_FAILED_REQUEST_CAM_ON,
          C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION, C::MODEL_SUCCESS_CAM_ON}) {
        EXPECT_EQ(log->count(name), 0) << name.toStdString();
    }
}

// An end the server never answers ends the chat here all the same, as an answered one does.
TEST_F(CallClientTest, AnEndWhoseAnswerNeverComesEndsTheChatHere) {
    ShortWait wait;
    connectLocally();
    proxy<RtmpProxy>()->requestEndChat();
    // For this request a wait that runs out is reported as a success and not as a failure, unlike
    // the other requests whose waits run out in these tests.
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_REQUEST_END_CHAT));
    EXPECT_EQ(log->count(C::MODEL_FAILED_REQUEST_END_CHAT), 0);
    // The wait is already over, so this answer must not end the chat a second time.
    serverCalls("responseEndChat", {QVariantMap{{"result", 1}}});
    EXPECT_EQ(log->count(C::MODEL_SUCCESS_REQUEST_END_CHAT), 1) << "the late answer is dropped";
}

TEST_F(CallClientTest, AnswerToAnInvitationIsAcceptDenyOrNothing) {
    connectLocally();
    for (const QVariant& result : {QVariant(1), QVariant(0), QVariant(2), QVariant(), QVariant("x")}) {
        // Each result gets an invitation of its own, because an acceptance or a refusal ends the
        // one that was waiting.
        proxy<RtmpProxy>()->requestChatCall({{"answer_client_hash", "yui"}});
        serverCalls("getAnswerChatCall", {QVariantMap{{"result", result}}});
    }
    // Five answers give two notifications: 1 is an acceptance and 0 a refusal. The 2, the missing
    // value and "x" are neither and raise nothing; in particular a missing result is not read as
    // 0.
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL,
                                         C::MODEL_DENY_GET_ANSWER_CHAT_CALL}));
    EXPECT_EQ(log->last(C::MODEL_DENY_GET_ANSWER_CHAT_CALL).value("message"),
              MsgConst::MSG_DENY_CHAT_CALL);
    // With no invitation waiting, an answer is nobody's.
    proxy<RtmpProxy>()->clearCallState();
    log->clear();
    serverCalls("getAnswerChatCall", {QVariantMap{{"result", 1}}});
    serverCalls("getAnswerChatCall", {QVariantMap{{"result", 0}}});
    EXPECT_TRUE(log->entries.empty());
}

// A stop that names a caller other than the partner is about an invitation already replaced.
TEST_F(CallClientTest, StopOfAnotherCallerIsIgnored) {
    // This makes "second" the partner, against whom the stops below are compared.
    serverCalls("getChatCall", {QVariantMap{{"caller_client_hash", "second"}}});
    log->clear();
    serverCalls("getStopChatCall", {QVariantMap{{"client_hash", "first"}}});
    EXPECT_TRUE(log->entries.empty());
    serverCalls("getStopChatCall", {QVariantMap{{"client_hash", "second"}}});
    // A stop without a record names nobody, so it is taken as meaning the current partner and
    // reported with an empty body.
    serverCalls("getStopChatCall", {});
    EXPECT_EQ(log->count(C::MODEL_GET_STOP_CHAT_CALL), 2);
    EXPECT_TRUE(log->last(C::MODEL_GET_STOP_CHAT_CALL).isEmpty());
}

// Refused camera and rotation calls change no state and no stored key.
TEST_F(CallClientTest, RefusedDeviceCallsChangeNothing) {
    connectLocally();
    RtmpProxy& client = *proxy<RtmpProxy>();
    // All three requests must be waiting, or the refusals would be dropped unheard and the test
    // would pass without trying them.
    client.requestCamOff({});
    client.requestCamOn({});
    client.requestChangeCameraRotation({});
    serverCalls("responseCamOff", {QVariantMap{{"result", 0}, {"reason", "no"}}});
    serverCalls("responseCamOn", {QVariantMap{{"result", 0}, {"reason", "no"}}});
    // The refusal carries a rotation of 90 on purpose: it must not reach the store, although the
    // value is there to be read.
    serverCalls("responseChangeCameraRotation",
                {QVariantMap{{"result", 0}, {"reason", "no"}, {"rotation", 90}}});
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_FAILED_REQUEST_CAM_OFF, C::MODEL_FAILED_REQUEST_CAM_ON,
                                         C::MODEL_FAILED_REQUEST_CHANGE_CAMERA_ROTATION}));
    // A failure passes on the server's record whole and adds the reason once more as "message".
    EXPECT_EQ(log->last(C::MODEL_FAILED_REQUEST_CAM_ON),
              (QVariantMap{{"result", 0}, {"reason", "no"}, {"message", "no"}}));
    const auto& stored = proxy<LocalSharedProxy>()->vo.so->data();
    // The keys must be absent altogether; a stored 0 or empty value would fail too.
    EXPECT_FALSE(stored.contains(LocalSharedProxy::CAM_NUMBER));
    EXPECT_FALSE(stored.contains(LocalSharedProxy::CAM_ROTATION));
}

TEST_F(CallClientTest, ConnectingWithoutACallServerAddressFails) {
    // No connection info was read, so the address is still unset when the command runs. Its
    // failure is logged ahead of the notification that started it.
    core->sendNotification(C::VIEW_CONNECT_SERVER);
    EXPECT_EQ(log->names(), (QStringList{C::MODEL_FAILED_CONNECT_SERVER, C::VIEW_CONNECT_SERVER}));
    EXPECT_FALSE(proxy<RtmpProxy>()->connected());
}

TEST_F(CallClientTest, EveryCallWhileDisconnectedReportsAndIsDropped) {
    // Nothing connects in this test, so each request reports the connection error at once and
    // waits for nothing.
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
