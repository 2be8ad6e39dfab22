/*
 * Drives the member-record updates and the chat-info queries of both room cores by sending
 * notifications, with no server involved. Updates are checked in the member lists held by the
 * proxies, queries by the answers that a recorder mediator collects. Nothing here runs an event
 * loop, so a command must have finished, and its answer must be recorded, by the time
 * sendNotification returns. The tests rely on the lists that a launch leaves behind: the own
 * record comes first, and on the audience side the performer's record follows it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnswerRecorder.h"
#include "aud/AudRole.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_DeviceProxy.h"
#include "platform/media/ScopedMediaBackend.h"
#include "pub/PubRole.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_DeviceProxy.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

// Both room cores with a run's proxies registered as a launch registers them, and a recorder
// for every answer of the queries.
class MemberRecordCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        pub = Pub_ApplicationFacade::getInstance();
        // Leaves one record in the publisher's list, the own one, which the tests reach as
        // pubList().front().
        PubRole::registerRunProxies(*pub, {{"hash", "me"}});
        pubAnswers = record(
            *pub,
            {C::CONTROLLER_SUCCESS_GET_CHAT_INFO, C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
             C::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO, C::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO});
        aud = Aud_ApplicationFacade::getInstance();
        // Leaves two records: the viewer's own at index 0 and the performer's at index 1. The chat
        // mode is given as text, and the queries below expect it back as the number 6.
        AudRole::registerRunProxies(
            *aud, {{"aud_hash", "viewer"}, {"pub_hash", "perf"}, {"chat_mode", "6"}});
        audAnswers = record(*aud, {A::CONTROLLER_SUCCESS_GET_CHAT_INFO,
                                   A::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
                                   A::CONTROLLER_SUCCESS_GET_CAMERA_INFO_CAMERA_SETTING});
    }
    // The cores are looked up by name and outlive the fixture object, so they are removed here;
    // otherwise the next test would start with this test's records and recorders.
    void TearDown() override {
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    }

    // The fixture and the core share the recorder: the core delivers the named notifications to
    // it, and the test reads the answers from the same object.
    static std::shared_ptr<AnswerRecorder> record(mvc::Facade& core, QStringList names) {
        auto recorder = std::make_shared<AnswerRecorder>(std::move(names));
        core.registerMediator(recorder);
        return recorder;
    }
    // Returns the live list, not a copy, so tests can change records in place. The proxy is looked
    // up on each call, which keeps the result right after a test registers the run's proxies
    // again.
    std::vector<std::shared_ptr<Pub_ClientVO>>& pubList() {
        return pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list;
    }
    std::vector<std::shared_ptr<Aud_ClientVO>>& audList() {
        return aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->vo.list;
    }

    // Two cameras: the publisher starts on position 1.
    media::ScopedMediaBackend media;
    // Plain pointers to cores that TearDown removes by name; SetUp fetches them anew for each
    // test.
    Pub_ApplicationFacade* pub = nullptr;
    Aud_ApplicationFacade* aud = nullptr;
    std::shared_ptr<AnswerRecorder> pubAnswers;
    std::shared_ptr<AnswerRecorder> audAnswers;
};

TEST_F(MemberRecordCommandTest, DeviceProxiesAreRegisteredAfterTheMemberList) {
    for (mvc::Facade* core : {static_cast<mvc::Facade*>(pub), static_cast<mvc::Facade*>(aud)}) {
        const QString prefix = core == pub ? "Pub_" : "Aud_";
        const QStringList names = core->proxyNames();
        // indexOf gives -1 for an absent name, so a missing device proxy fails here and a missing
        // switches proxy fails the next comparison.
        EXPECT_LT(names.indexOf(prefix + "ClientsProxy"), names.indexOf(prefix + "DeviceProxy"));
        EXPECT_LT(names.indexOf(prefix + "DeviceProxy"),
                  names.indexOf(prefix + "FunctionalActivityProxy"));
    }
    // The publisher has a camera from the start, while the audience begins at -1, with none
    // chosen.
    EXPECT_EQ(pub->retrieveProxy<Pub_DeviceProxy>(Pub_DeviceProxy::NAME)->vo.camIndex, 1);
    EXPECT_EQ(aud->retrieveProxy<Aud_DeviceProxy>(Aud_DeviceProxy::NAME)->vo.camIndex, -1);
}

// One body sent to the own record and the value one field must hold afterwards. The field is given
// by its member name, such as chatMode, whatever spelling the body's key uses.
struct CopyCase {
    const char* name;
    QVariantMap body;
    const char* field;
    QVariant expected;
};

// The copy rule as the own-record update applies it.
TEST_F(MemberRecordCommandTest, OwnRecordTakesTheBodyByTheCopyRule) {
    // A key with an underscore is lowered and joined in camel case, so CHAT_MODE reaches chatMode.
    // NICKNAME has no underscore, keeps its capitals and finds no field. For the same reason
    // nick_name misses: it becomes nickName, but the field is nickname. Values are converted to
    // the field's type, so 2.7 is stored as 2 and the number 12 as "12".
    const CopyCase cases[] = {
        {"text to integer", {{"chat_mode", "4"}}, "chatMode", 4},
        {"fraction cut", {{"stat", 2.7}}, "stat", 2},
        {"capitals with underscore", {{"CHAT_MODE", 5}}, "chatMode", 5},
        {"capitals without underscore", {{"NICKNAME", "X"}}, "nickname", QString()},
        {"camel case kept", {{"roomUserHash", "R"}}, "roomUserHash", "R"},
        {"number to text", {{"nickname", 12}}, "nickname", "12"},
        {"wire name that is no field", {{"nick_name", "N"}}, "nickname", QString()},
        {"own flag never copied", {{"is_me", false}}, "isMe", true},
        {"earn point", {{"earn_point", "150"}}, "earnPoint", 150.0},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case with a new own record. Without this the nickname "12" from the
        // number-to-text case would still be there when the nick_name case expects none.
        PubRole::registerRunProxies(*pub, {{"hash", "me"}});
        pub->sendNotification(C::VIEW_UPDATE_MY_CLIENT, c.body);
        const auto& me = *pubList().front();
        // Reading by field name lets one table cover fields of different types.
        EXPECT_EQ(shared::RecordFields::read(shared::RecordFields::of(me), c.field), c.expected);
        EXPECT_EQ(pubList().size(), 1u);
    }
}

TEST_F(MemberRecordCommandTest, OwnRecordUpdateWithoutOwnRecordChangesNothing) {
    // The record with the hash "me" stays listed, but without its own flag the command no longer
    // finds it, and it must not append a new one instead.
    pubList().front()->isMe = false;
    pub->sendNotification(C::VIEW_UPDATE_MY_CLIENT, {{"nickname", "A"}});
    EXPECT_TRUE(pubList().front()->nickname.isNull());
    EXPECT_EQ(pubList().size(), 1u);
}

TEST_F(MemberRecordCommandTest, PublisherAppendsAnUnlistedMemberThenUpdatesIt) {
    const QVariantMap added{{"hash", "H"},
                            {"room_user_hash", "R"},
                            {"member_type", 2},
                            {"nickname", "A"},
                            {"is_me", true}};
    pub->sendNotification(C::VIEW_UPDATE_CLIENT, added);
    ASSERT_EQ(pubList().size(), 2u);
    // Holding the shared record, not an index, lets the later nickname check prove that the second
    // update changed this same object rather than putting another in its place.
    const auto member = pubList().back();
    EXPECT_EQ(member->hash, "H");
    EXPECT_EQ(member->roomUserHash, "R");
    EXPECT_EQ(member->memberType, 2);
    EXPECT_EQ(member->nickname, "A");
    // The body said is_me true, but the flag is not copied, so a pushed record cannot turn another
    // member into the own one.
    EXPECT_FALSE(member->isMe);

    pub->sendNotification(C::VIEW_UPDATE_CLIENT, {{"hash", "H"}, {"nickname", "B"}});
    EXPECT_EQ(pubList().size(), 2u);
    EXPECT_EQ(member->nickname, "B");
    EXPECT_EQ(pubList().front()->nickname, QString());
}

TEST_F(MemberRecordCommandTest, PublisherChoosesByTheFirstKeyPresentWithoutFallback) {
    // This record becomes index 1 and is the one that the next body could match by room_user_hash.
    pub->sendNotification(C::VIEW_UPDATE_CLIENT, {{"hash", "H"}, {"room_user_hash", "R"}});
    pub->sendNotification(C::VIEW_UPDATE_CLIENT,
                          {{"hash", "other"}, {"room_user_hash", "R"}, {"nickname", "N"}});
    // The hash is looked at first and "other" is not listed. The room_user_hash R would match
    // index 1, but it is not tried, so a third record is appended and index 1 keeps its null
    // nickname.
    ASSERT_EQ(pubList().size(), 3u);
    EXPECT_TRUE(pubList()[1]->nickname.isNull());
    EXPECT_EQ(pubList()[2]->hash, "other");
    EXPECT_EQ(pubList()[2]->nickname, "N");

    // With no identifying key at all the publisher still appends, giving a fourth record whose
    // hash is null.
    pub->sendNotification(C::VIEW_UPDATE_CLIENT, {{"nickname", "Z"}, {"stat", "1"}});
    ASSERT_EQ(pubList().size(), 4u);
    EXPECT_TRUE(pubList()[3]->hash.isNull());
    EXPECT_EQ(pubList()[3]->nickname, "Z");
    EXPECT_EQ(pubList()[3]->stat, 1);
}

TEST_F(MemberRecordCommandTest, AudienceUpdatesListedMembersAndNeverGrows) {
    // With neither hash nor room_user_hash in the body, member_type picks the record: type 1 is
    // the performer at index 1, and the viewer's quality setting stays at 3.
    aud->sendNotification(A::VIEW_UPDATE_CLIENT, {{"member_type", 1}, {"quality_setting", 1}});
    ASSERT_EQ(audList().size(), 2u);
    EXPECT_EQ(audList()[1]->qualitySetting, 1);
    EXPECT_EQ(audList()[0]->qualitySetting, 3);

    aud->sendNotification(A::VIEW_UPDATE_CLIENT, {{"hash", "perf"}, {"nickname", "P"}});
    EXPECT_EQ(audList()[1]->nickname, "P");

    // An unlisted hash and a body without any identifying key are both dropped here, where the
    // publisher's core would append a record for each.
    aud->sendNotification(A::VIEW_UPDATE_CLIENT, {{"hash", "stranger"}, {"nickname", "S"}});
    aud->sendNotification(A::VIEW_UPDATE_CLIENT, {{"nickname", "S"}});
    ASSERT_EQ(audList().size(), 2u);
    EXPECT_EQ(audList()[0]->nickname, QString());
    EXPECT_EQ(audList()[1]->nickname, "P");
}

// One query: the core it goes to, the trigger, whether a body is sent with it, the answer's name
// and the keys the answer must add.
struct QueryCase {
    const char* name;
    bool publisher;
    QString trigger;
    bool withBody;
    QString answer;
    QVariantMap added;
};

class ChatInfoQueryTest : public MemberRecordCommandTest,
                          public ::testing::WithParamInterface<QueryCase> {};

// A trigger's record comes back with the added keys; without a body only they come back.
TEST_P(ChatInfoQueryTest, AnswersWithTheTriggersRecordPlusItsKeys) {
    const QueryCase& c = GetParam();
    // Fills the publisher's own record for every case, audience cases included. Its chat mode 4
    // differs from the viewer's 6, so an answer taken from the wrong core would show.
    pub->sendNotification(C::VIEW_UPDATE_MY_CLIENT,
                          {{"chat_mode", 4}, {"stat", 2}, {"nickname", "Perf"}, {"earn_point", 7}});
    const QVariantMap sent{{"trigger", "T"}, {"before_orientation", "default"}};
    mvc::Facade* core = c.publisher ? static_cast<mvc::Facade*>(pub) : aud;
    c.withBody ? core->sendNotification(c.trigger, sent) : core->sendNotification(c.trigger);

    const auto& answers = (c.publisher ? pubAnswers : audAnswers)->answers();
    // Exactly one answer may come, so a query that also set off another recorded answer would
    // fail.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].name, c.answer);
    // The answer is compared as a whole map, so extra keys fail too. For PubOrientation it holds
    // trigger, before_orientation, cam_index 1 and chat_mode 4; without a body just the added keys
    // remain.
    QVariantMap expected = c.withBody ? sent : QVariantMap();
    expected.insert(c.added);
    EXPECT_EQ(answers[0].body, expected);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Queries, ChatInfoQueryTest,
    ::testing::Values(QueryCase{"PubChatInfo",
                                true,
                                C::VIEW_GET_CHAT_INFO,
                                true,
                                C::CONTROLLER_SUCCESS_GET_CHAT_INFO,
                                {{"stat", 2}}},
                      QueryCase{"PubChatInfoNoBody",
                                true,
                                C::VIEW_GET_CHAT_INFO,
                                false,
                                C::CONTROLLER_SUCCESS_GET_CHAT_INFO,
                                {{"stat", 2}}},
                      QueryCase{"PubOrientation",
                                true,
                                C::VIEW_GET_CHAT_INFO_ORIENTATION,
                                true,
                                C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
                                {{"cam_index", 1}, {"chat_mode", 4}}},
                      QueryCase{"PubPublisherInfo",
                                true,
                                C::VIEW_GET_PUBLISHER_INFO,
                                true,
                                C::CONTROLLER_SUCCESS_GET_PUBLISHER_INFO,
                                {{"nickname", "Perf"}, {"earn_point", 7.0}}},
                      QueryCase{"AudChatInfoNoBody",
                                false,
                                A::VIEW_GET_CHAT_INFO,
                                false,
                                A::CONTROLLER_SUCCESS_GET_CHAT_INFO,
                                {{"chat_mode", 6}}},
                      QueryCase{"AudChatInfo",
                                false,
                                A::VIEW_GET_CHAT_INFO,
                                true,
                                A::CONTROLLER_SUCCESS_GET_CHAT_INFO,
                                {{"chat_mode", 6}}},
                      QueryCase{"AudCameraSetting",
                                false,
                                A::VIEW_GET_CHAT_INFO_CAMERA_SETTING,
                                true,
                                A::CONTROLLER_SUCCESS_GET_CAMERA_INFO_CAMERA_SETTING,
                                {{"chat_mode", 6}}},
                      QueryCase{"AudOrientationNoCameraChosen",
                                false,
                                A::VIEW_GET_CHAT_INFO_ORIENTATION,
                                false,
                                A::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
                                {{"cam_index", -1}, {"chat_mode", 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemberRecordCommandTest, AudienceInfoNamesTheEarliestAudienceMember) {
    // No audience member is listed yet, and the query then stays silent instead of sending an
    // empty answer.
    pub->sendNotification(C::VIEW_GET_AUDIENCE_INFO);
    EXPECT_TRUE(pubAnswers->answers().empty());

    // Type 3 comes first in the list but is not an audience member, so it must be passed over. A2
    // sends its type as the text "2", which is stored as a number and matches; A3 matches as well
    // but comes later.
    pub->sendNotification(C::VIEW_UPDATE_CLIENT, {{"hash", "A1"}, {"member_type", 3}});
    pub->sendNotification(C::VIEW_UPDATE_CLIENT,
                          {{"hash", "A2"}, {"member_type", "2"}, {"nickname", "first"}});
    pub->sendNotification(C::VIEW_UPDATE_CLIENT,
                          {{"hash", "A3"}, {"member_type", 2}, {"nickname", "second"}});
    pub->sendNotification(C::VIEW_GET_AUDIENCE_INFO);
    ASSERT_EQ(pubAnswers->answers().size(), 1u);
    EXPECT_EQ(pubAnswers->answers()[0].name, C::CONTROLLER_SUCCESS_GET_AUDIENCE_INFO);
    EXPECT_EQ(pubAnswers->answers()[0].body, (QVariantMap{{"nickname", "first"}}));
}

TEST_F(MemberRecordCommandTest, PublisherInfoBeforeAnyPointPushIsUnset) {
    pub->sendNotification(C::VIEW_UPDATE_MY_CLIENT, {{"nickname", "Perf"}});
    pub->sendNotification(C::VIEW_GET_PUBLISHER_INFO);
    ASSERT_EQ(pubAnswers->answers().size(), 1u);
    const QVariantMap& body = pubAnswers->answers()[0].body;
    EXPECT_EQ(body.value("nickname"), "Perf");
    // An earn point that was never set is NaN. NaN does not equal itself, so it is tested with
    // isnan and the body cannot be compared as a whole map.
    EXPECT_TRUE(std::isnan(body.value("earn_point").toDouble()));
    EXPECT_EQ(body.size(), 2);
}

TEST_F(MemberRecordCommandTest, NoOwnRecordNoAnswer) {
    // Both lists keep their records; clearing the flag is enough to leave the queries without an
    // own record to read from.
    pubList().front()->isMe = false;
    audList().front()->isMe = false;
    for (const QString& query :
         {C::VIEW_GET_CHAT_INFO, C::VIEW_GET_CHAT_INFO_ORIENTATION, C::VIEW_GET_PUBLISHER_INFO}) {
        pub->sendNotification(query, {{"trigger", "T"}});
    }
    for (const QString& query : {A::VIEW_GET_CHAT_INFO, A::VIEW_GET_CHAT_INFO_ORIENTATION,
                                 A::VIEW_GET_CHAT_INFO_CAMERA_SETTING}) {
        aud->sendNotification(query);
    }
    EXPECT_TRUE(pubAnswers->answers().empty());
    EXPECT_TRUE(audAnswers->answers().empty());
}

}  // namespace
