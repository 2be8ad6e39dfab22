/*
 * Sends the notifications for joining, ending and leaving a room to a publisher and an audience
 * core, then reads their records and the notifications heard. No connection is open, so an end
 * request that gets through comes back as a network error. Loops over several cases register the
 * run proxies again for fresh records and then call clearHeard, so that neither state nor
 * notifications carry over from the case before.
 */
#include <QCoreApplication>

#include "RoomCommandFixture.h"
#include "aud/AudRole.h"
#include "aud/model/Aud_FunctionalActivityProxy.h"
#include "aud/model/Aud_NgWordProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "pub/PubRole.h"
#include "pub/model/Pub_FunctionalActivityProxy.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "pub/model/Pub_RtmpProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

class JoinLeaveCommandTest : public RoomCommandFixture {
protected:
    // Looked up on each call, so that it finds the current record after the run proxies have been
    // registered again.
    Pub_SystemParamVO& pubParams() {
        return pub->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME)->vo;
    }
    Aud_SystemParamVO& audParams() {
        return aud->retrieveProxy<Aud_SystemParamProxy>(Aud_SystemParamProxy::NAME)->vo;
    }
};

struct EndCase {
    const char* name;
    bool publisher;
    // The publisher branch alone assigns chatMode and stat; the viewer gets its chat mode from the
    // registration parameters.
    int chatMode;
    int stat;
    bool refused;
};

// Not connected: a request that passes the guards sets the latch and, as the client cannot
// send it, comes back as the role's network error.
TEST_F(JoinLeaveCommandTest, EndRequestLatchPerRoleAndState) {
    // A publisher is refused at stat 0 and let through at 1 and 2, while the viewer is let through
    // without such a state.
    const std::vector<EndCase> cases = {
        {"publisher preparing", true, 0, 0, true},
        {"publisher waiting", true, 0, 1, false},
        {"publisher in a two-shot", true, 4, 2, false},
        {"viewer", false, 4, 0, false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.publisher) {
            PubRole::registerRunProxies(*pub, {{"hash", "me"}});
            pubMe().chatMode = c.chatMode;
            pubMe().stat = c.stat;
        } else {
            AudRole::registerRunProxies(*aud, {{"aud_hash", "viewer"}, {"chat_mode", "4"}});
        }
        // Comes after registration, so the counts below cover just the four notifications sent in
        // this case.
        clearHeard();
        mvc::Facade& core = c.publisher ? static_cast<mvc::Facade&>(*pub) : *aud;
        // Taken after registration, because a reference from an earlier round would not show this
        // case's record.
        room::RoomSystemParamVO& params =
            c.publisher ? static_cast<room::RoomSystemParamVO&>(pubParams()) : audParams();

        // Two rounds of save and request show the latch. The second reason differs and is text, so
        // the record tells whether it was still accepted.
        core.sendNotification(C::VIEW_SAVE_END_REASON, {{"reason", 14}});
        core.sendNotification(C::VIEW_REQUEST_END_CHAT, {{"reason", 14}});
        core.sendNotification(C::VIEW_SAVE_END_REASON, {{"reason", "7"}});
        core.sendNotification(C::VIEW_REQUEST_END_CHAT);

        EXPECT_EQ(params.isProcessingEndChat, !c.refused);
        // With the latch set by the first request, the later "7" is ignored and 14 stays. A
        // refused request sets no latch, so "7" replaces 14 and is stored as a number.
        EXPECT_EQ(params.endReason, c.refused ? 7 : 14);
        const auto failures = heard(core, C::MODEL_FAILED_CONNECT_SERVER);
        if (c.refused) {
            // Without a latch the second request is refused again, which makes two refusals.
            EXPECT_EQ(heard(core, C::CONTROLLER_FAILED_REQUEST_END_CHAT).size(), 2u);
            EXPECT_TRUE(failures.empty());
        } else {
            EXPECT_TRUE(heard(core, C::CONTROLLER_FAILED_REQUEST_END_CHAT).empty());
            // One failure for two requests: the second is dropped silently while the latch is set.
            ASSERT_EQ(failures.size(), 1u);
            // The reason reported is the role's own, 16 or 8, not the 14 that was sent.
            EXPECT_EQ(failures[0].body.value("reason"), c.publisher ? 16 : 8);
        }
    }
}

TEST_F(JoinLeaveCommandTest, EndRequestWithoutOwnRecordDoesNothing) {
    pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list.clear();
    pub->sendNotification(C::VIEW_REQUEST_END_CHAT);
    EXPECT_FALSE(pubParams().isProcessingEndChat);
    // Not even the refusal is sent, unlike for a publisher whose record exists but who is still
    // preparing.
    EXPECT_TRUE(pubHeard->answers().empty());
}

struct DelCase {
    const char* name;
    int chatMode;
    int stat;
    // Members added before the deletion, not counting the publisher; at least one, so that aud-0
    // exists.
    int audienceMembers;
    bool answered;
    bool noAudience;
};

TEST_F(JoinLeaveCommandTest, PublisherHearsOfADeletionOnlyInAChat) {
    const std::vector<DelCase> cases = {
        {"preparing", 0, 0, 1, false, false},         {"waiting", 0, 1, 1, false, false},
        {"two-shot, one left", 4, 2, 2, true, false}, {"two-shot, last one", 4, 2, 1, true, true},
        {"premium, last one", 5, 2, 1, true, true},
    };
    for (const DelCase& c : cases) {
        SCOPED_TRACE(c.name);
        PubRole::registerRunProxies(*pub, {{"hash", "me"}});
        pubMe().chatMode = c.chatMode;
        pubMe().stat = c.stat;
        for (int i = 0; i < c.audienceMembers; ++i) addAudienceMember(QString("aud-%1").arg(i));
        clearHeard();

        pub->sendNotification(C::VIEW_DEL_CLIENT,
                              {{"room_user_hash", "aud-0"}, {"member_type", 2}});

        const auto& list = pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list;
        // The publisher's own record is in the list too: 1 own + 2 members - 1 deleted = 2. The
        // removal also happens in the cases that get no answer.
        EXPECT_EQ(int(list.size()), c.audienceMembers);
        const auto answers = heard(*pub, C::CONTROLLER_SUCCESS_DEL_CLIENT);
        ASSERT_EQ(answers.size(), c.answered ? 1u : 0u);
        if (c.answered) {
            // True once no audience member is left: deleting one of two gives false, deleting the
            // last gives true.
            EXPECT_EQ(answers[0].body.value("is_no_audience"), c.noAudience);
        }
    }
}

TEST_F(JoinLeaveCommandTest, ViewerHearsOfEveryDeletionWithoutBody) {
    for (const QVariant& hash : {QVariant("perf-room"), QVariant("nobody")}) {
        SCOPED_TRACE(hash.toString().toStdString());
        AudRole::registerRunProxies(*aud, {{"aud_hash", "viewer"}, {"pub_hash", "perf"}});
        // Registration does not supply this hash, so it is set by hand to give the first deletion
        // a record to match.
        aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->vo.list[1]->roomUserHash =
            "perf-room";
        clearHeard();
        aud->sendNotification(A::VIEW_DEL_CLIENT, {{"room_user_hash", hash}, {"member_type", 1}});
        const auto answers = heard(*aud, A::CONTROLLER_SUCCESS_DEL_CLIENT);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].body.isEmpty());
        // Two records exist at the start; "perf-room" removes one and "nobody" none, yet both
        // deletions are answered.
        EXPECT_EQ(aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->vo.list.size(),
                  hash == "nobody" ? 2u : 1u);
    }
}

// Before its add-client record the viewer's own room user hash is unset, which a deletion
// record without one would match.
TEST_F(JoinLeaveCommandTest, DeletionNeverRemovesTheOwnRecord) {
    aud->sendNotification(A::VIEW_DEL_CLIENT, {{"member_type", 1}});
    ASSERT_NE(aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->getMyClient(), nullptr);
    // The deletion is still answered although the own record stays.
    EXPECT_EQ(heard(*aud, A::CONTROLLER_SUCCESS_DEL_CLIENT).size(), 1u);
}

TEST_F(JoinLeaveCommandTest, ExitConfirmationCarriesTheOwnState) {
    pubMe().chatMode = 4;
    pubMe().stat = 2;
    pub->sendNotification(C::VIEW_SHOW_CONFIRM_EXIT);
    // Emptying the list between the two sends takes the own record away, so the second answer
    // falls back to 0 for both values instead of failing.
    pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list.clear();
    pub->sendNotification(C::VIEW_SHOW_CONFIRM_EXIT);
    const auto answers = heard(*pub, C::CONTROLLER_SHOW_CONFIRM_EXIT);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].body, (QVariantMap{{"chat_mode", 4}, {"stat", 2}}));
    EXPECT_EQ(answers[1].body, (QVariantMap{{"chat_mode", 0}, {"stat", 0}}));
}

TEST_F(JoinLeaveCommandTest, FunctionSwitchesAndNgWordsReplaceWhatWasKept) {
    // The second set lacks online_comment, so finding exactly that set afterwards proves
    // replacement; a merge would have kept the old switch.
    const QVariantMap first{{"present", 1}, {"online_comment", 1}};
    const QVariantMap second{{"present", 0}};
    const QVariantList words{QVariantMap{{"ng_word", "bad"}}};
    for (const QVariantMap& data : {first, second}) {
        pub->sendNotification(C::VIEW_UPDATE_FUNCTIONAL_ACTIVITY, {{"data", data}});
        aud->sendNotification(A::VIEW_UPDATE_FUNCTIONAL_ACTIVITY, {{"data", data}});
    }
    pub->sendNotification(C::VIEW_SAVE_NG_WORD, {{"ng_comments", words}});
    // An empty list is a valid update: it is stored and announced like the publisher's filled one.
    aud->sendNotification(A::VIEW_SAVE_NG_WORD, {{"ng_comments", QVariantList()}});

    EXPECT_EQ(pub->retrieveProxy<Pub_FunctionalActivityProxy>(Pub_FunctionalActivityProxy::NAME)
                  ->vo.functions,
              second);
    EXPECT_EQ(aud->retrieveProxy<Aud_FunctionalActivityProxy>(Aud_FunctionalActivityProxy::NAME)
                  ->vo.functions,
              second);
    EXPECT_EQ(pub->retrieveProxy<Pub_NgWordProxy>(Pub_NgWordProxy::NAME)->vo.words, words);
    EXPECT_EQ(aud->retrieveProxy<Aud_NgWordProxy>(Aud_NgWordProxy::NAME)->vo.words, QVariantList());
    for (mvc::Facade* core : {static_cast<mvc::Facade*>(pub), static_cast<mvc::Facade*>(aud)}) {
        // Two updates give two successes, so each set is announced, not just the last one.
        EXPECT_EQ(heard(*core, C::CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY).size(), 2u);
        EXPECT_EQ(heard(*core, C::CONTROLLER_SUCCESS_UPDATE_NG_WORD).size(), 1u);
    }
}

TEST_F(JoinLeaveCommandTest, ConnectWithoutOwnRecordKeepsTheInfoAndConnectsNothing) {
    pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list.clear();
    pub->sendNotification(C::VIEW_CONNECT_SERVER, connectInfo(*pub));
    // The token, room and address are stored although the missing own record stops the connection.
    EXPECT_EQ(pubParams().token, "demo-token-publisher");
    EXPECT_EQ(pubParams().roomHash, "demo-room");
    EXPECT_EQ(pubParams().url, QString("127.0.0.1:%1").arg(server_->roomPort()));
    // Without an own record no connection object is made, so nc stays unset.
    EXPECT_FALSE(pub->retrieveProxy<Pub_RtmpProxy>(Pub_RtmpProxy::NAME)->vo().nc);
}

TEST_F(JoinLeaveCommandTest, DisconnectWithNothingOpenDoesNothing) {
    for (mvc::Facade* core : {static_cast<mvc::Facade*>(pub), static_cast<mvc::Facade*>(aud)}) {
        core->sendNotification(C::VIEW_DISCONNECT);
        // Sent twice to show that disconnecting can be repeated without a notification coming
        // back, even when nothing was ever opened.
        core->sendNotification(C::VIEW_DISCONNECT);
        core->sendNotification(C::VIEW_STOP_TIMER_PROCESS);
    }
    EXPECT_TRUE(pubHeard->answers().empty());
    EXPECT_TRUE(audHeard->answers().empty());
}

}  // namespace
