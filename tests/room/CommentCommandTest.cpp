/*
 * Tests the room commands for public comments, the chat start, the present catalogue and the
 * repeated point request, with no server behind them. The fixture builds both cores with the
 * proxies of a run, edits the client records directly and registers one recorder per core. A test
 * then sends the notification that would come from the server or the view and reads what the
 * recorder heard. Recorders keep everything from the moment they are registered, so tests compare
 * whole lists or count from a remembered size.
 */
#include <gtest/gtest.h>

#include "AnswerRecorder.h"
#include "aud/AudRole.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/view/mediator/Aud_PointInfoRetryMediator.h"
#include "pub/PubRole.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using A = Aud_AppConst;

// The launch parameters of the viewer's run; a simulated START_UP reuses them, so a relaunch has
// the same two people.
const QVariantMap kViewerLaunch{{"aud_hash", "viewer"}, {"pub_hash", "perf"}, {"chat_mode", "6"}};

// Both room cores with a run's proxies and no connection; the performer's record on the
// viewer's side has no room user hash yet, as before its add-client record.
class CommentCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        pub = Pub_ApplicationFacade::getInstance();
        // Has to come first: it creates the performer's own record, which the next lines reach as
        // the front of the list.
        PubRole::registerRunProxies(*pub, {{"hash", "me"}});
        // As the own add-client record leaves it.
        pubList().front()->roomUserHash = "pub-ruh";
        pubList().front()->memberType = C::MEMBER_TYPE_PUBLISHER;
        auto viewer = std::make_shared<Pub_ClientVO>();
        viewer->roomUserHash = "viewer-ruh";
        viewer->memberType = C::MEMBER_TYPE_AUDIENCE;
        viewer->nickname = "たろう";
        // The viewer now stands at index 1, behind the own record; the chat start test relies on
        // that order.
        pubList().push_back(viewer);
        pubAnswers =
            record(*pub, {C::CONTROLLER_GET_PUBLIC_COMMENT, C::CONTROLLER_SHOW_CHAT_START});

        aud = Aud_ApplicationFacade::getInstance();
        AudRole::registerRunProxies(*aud, kViewerLaunch);
        // The last two names are requests that the retry sends, recorded here so that their order
        // can be checked.
        audAnswers =
            record(*aud, {A::CONTROLLER_GET_PUBLIC_COMMENT, A::CONTROLLER_SUCCESS_GET_PRESENT_INFO,
                          A::VIEW_REQUEST_POINT_INFO, A::VIEW_UPDATE_CLIENT});
    }
    // The cores are shared instances looked up by name, so they are removed here; otherwise
    // records and recorders would carry over into the next test.
    void TearDown() override {
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    }

    // The recorder is shared between the core and the test. All recorders carry the same mediator
    // name, so a core gets one, with all its interests in a single list.
    static std::shared_ptr<AnswerRecorder> record(mvc::Facade& core, QStringList names) {
        auto recorder = std::make_shared<AnswerRecorder>(std::move(names));
        core.registerMediator(recorder);
        return recorder;
    }
    // Returned by reference, so tests can add and erase records in the core's own list.
    std::vector<std::shared_ptr<Pub_ClientVO>>& pubList() {
        return pub->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->vo.list;
    }
    // The performer is found by member type and not by hash, because that record has no room user
    // hash at first.
    std::shared_ptr<Aud_ClientVO> audClient(bool me) {
        auto clients = aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
        return me ? clients->getMyClient()
                  : clients->getClient("memberType", A::MEMBER_TYPE_PUBLISHER);
    }
    static QStringList names(const AnswerRecorder& recorder) {
        QStringList out;
        for (const auto& answer : recorder.answers()) out.append(answer.name);
        return out;
    }

    Pub_ApplicationFacade* pub = nullptr;
    Aud_ApplicationFacade* aud = nullptr;
    std::shared_ptr<AnswerRecorder> pubAnswers;
    std::shared_ptr<AnswerRecorder> audAnswers;
};

// The expected numbers are the member_type added on each side. The two sides can differ for the
// same comment, since each core searches its own client list.
struct PublicCommentCase {
    const char* name;
    QVariantMap comment;
    // -1: nothing reaches the chat history.
    int publisherSees;
    int viewerSees;
};

void PrintTo(const PublicCommentCase& c, std::ostream* os) {
    *os << c.name;
}

class PublicCommentTest : public CommentCommandTest,
                          public ::testing::WithParamInterface<PublicCommentCase> {};

TEST_P(PublicCommentTest, SenderMemberTypeIsAddedOrTheCommentIsDropped) {
    const PublicCommentCase& c = GetParam();
    // Gives the viewer's own record the hash that "listed_viewer" sends, so both cores know that
    // sender.
    audClient(true)->roomUserHash = "viewer-ruh";
    pub->sendNotification(C::MODEL_GET_PUBLIC_COMMENT, c.comment);
    aud->sendNotification(A::MODEL_GET_PUBLIC_COMMENT, c.comment);

    for (const auto& [recorder, expected] :
         {std::pair{pubAnswers, c.publisherSees}, std::pair{audAnswers, c.viewerSees}}) {
        // On the publisher's side an unmatched sender drops the comment altogether, so not even an
        // answer without a member type may arrive.
        if (expected < 0) {
            EXPECT_TRUE(recorder->answers().empty());
            continue;
        }
        ASSERT_EQ(recorder->answers().size(), 1u);
        QVariantMap sent = c.comment;
        // The whole body is compared: the original fields must pass unchanged, and member_type is
        // the one addition.
        sent.insert("member_type", expected);
        EXPECT_EQ(recorder->answers().front().body, sent);
    }
}

const QVariantMap kComment{
    {"comment", "こんばんは"}, {"nickname", "はなこ"}, {"font_color", "0x333333"}};

// Takes a QVariant so that a number or a null can stand where the hash text belongs.
QVariantMap from(const QVariant& sender) {
    QVariantMap comment = kComment;
    comment.insert("room_user_hash", sender);
    return comment;
}

// "pub-ruh" shows the difference between the sides: the publisher's list holds that hash and
// answers with the publisher type, while the viewer's performer record has none yet, so the
// comment still passes with MEMBER_TYPE_NONE.
INSTANTIATE_TEST_SUITE_P(
    Senders, PublicCommentTest,
    ::testing::Values(
        PublicCommentCase{"listed_viewer", from("viewer-ruh"), C::MEMBER_TYPE_AUDIENCE,
                          A::MEMBER_TYPE_AUDIENCE},
        PublicCommentCase{"performer", from("pub-ruh"), C::MEMBER_TYPE_PUBLISHER,
                          A::MEMBER_TYPE_NONE},
        PublicCommentCase{"unknown_sender", from("stranger"), -1, A::MEMBER_TYPE_NONE},
        PublicCommentCase{"numeric_hash_text", from(12), -1, A::MEMBER_TYPE_NONE},
        // The viewer's performer record has no hash yet: a comment without one must not be
        // taken for the performer's.
        PublicCommentCase{"no_sender_hash", kComment, -1, A::MEMBER_TYPE_NONE},
        PublicCommentCase{"null_sender_hash", from(QVariant()), -1, A::MEMBER_TYPE_NONE},
        PublicCommentCase{"only_a_sender",
                          {{"room_user_hash", "viewer-ruh"}},
                          C::MEMBER_TYPE_AUDIENCE,
                          A::MEMBER_TYPE_AUDIENCE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentCommandTest, ChatStartNamesTheFirstViewerAndNothingWithoutOne) {
    auto second = std::make_shared<Pub_ClientVO>();
    second->memberType = C::MEMBER_TYPE_AUDIENCE;
    second->nickname = "じろう";
    // The list is now the own record, たろう and じろう; the answer must name the earlier of the two
    // viewers.
    pubList().push_back(second);
    pub->sendNotification(C::VIEW_SHOW_CHAT_START);
    ASSERT_EQ(pubAnswers->answers().size(), 1u);
    EXPECT_EQ(pubAnswers->answers().front().body, (QVariantMap{{"nickname", "たろう"}}));

    // Leaves just the own record. The second request must add nothing, so the recorder's count
    // stays at 1.
    pubList().erase(pubList().begin() + 1, pubList().end());
    pub->sendNotification(C::VIEW_SHOW_CHAT_START);
    EXPECT_EQ(pubAnswers->answers().size(), 1u);
}

struct PresentInfoCase {
    const char* name;
    QVariantMap pointInfo;  // what the sequencer files into the own record
    QVariantList expected;
};

void PrintTo(const PresentInfoCase& c, std::ostream* os) {
    *os << c.name;
}

class PresentInfoTest : public CommentCommandTest,
                        public ::testing::WithParamInterface<PresentInfoCase> {};

TEST_P(PresentInfoTest, CatalogueIsAlwaysAList) {
    const PresentInfoCase& c = GetParam();
    // An empty map stands for point info that has not arrived, so no update is sent and the record
    // stays as it was created.
    if (!c.pointInfo.isEmpty()) aud->sendNotification(A::VIEW_UPDATE_MY_CLIENT, c.pointInfo);
    aud->sendNotification(A::VIEW_GET_PRESENT_INFO);
    ASSERT_EQ(audAnswers->answers().size(), 1u);
    const QVariant list = audAnswers->answers().front().body.value("present_charge_point");
    // The type is checked first because toList() also returns an empty list for a missing value or
    // a plain string, which would hide a wrong type.
    EXPECT_EQ(list.typeId(), QMetaType::QVariantList);
    EXPECT_EQ(list.toList(), c.expected);
}

const QVariantList kCatalogue{QVariantMap{{"present_point", 100}, {"present_name", "ハート"}},
                              QVariantMap{{"present_point", 500}, {"present_name", "花束"}}};

INSTANTIATE_TEST_SUITE_P(
    Catalogues, PresentInfoTest,
    ::testing::Values(
        PresentInfoCase{"from_the_point_info", {{"present_charge_point", kCatalogue}}, kCatalogue},
        PresentInfoCase{"before_the_point_info", {}, {}},
        PresentInfoCase{"point_info_without_a_list", {{"premium_charge_point", 300}}, {}},
        PresentInfoCase{"not_a_list", {{"present_charge_point", "100"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommentCommandTest, PresentInfoWithoutOwnRecordAnswersNothing) {
    // Clearing the list removes the own record as well, which is where the catalogue is kept.
    aud->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->vo.list.clear();
    aud->sendNotification(A::VIEW_GET_PRESENT_INFO);
    EXPECT_TRUE(audAnswers->answers().empty());
}

const QVariantMap kPerformerAdded{
    {"hash", "perf"}, {"room_user_hash", "perf-ruh"}, {"member_type", 1}, {"nickname", "みさき"}};

// The retry needs three things: the own hash is known, no point request has succeeded in this run,
// and the performer's record carries a room user hash. Rows with retries false break one of them.
struct RetryCase {
    const char* name;
    bool ownHashKnown;
    QStringList before;  // notifications the run has seen before the performer's record
    QVariantMap performerRecord;
    bool retries;
};

void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.name;
}

class PointInfoRetryTest : public CommentCommandTest,
                           public ::testing::WithParamInterface<RetryCase> {};

TEST_P(PointInfoRetryTest, PerformerRecordAsksAgainUntilTheRequestSucceeded) {
    const RetryCase& c = GetParam();
    for (const QString& name : c.before) {
        // A relaunch of the core: a new run with its own records.
        if (name == A::START_UP) {
            aud->sendNotification(name, {{"params", kViewerLaunch}});
        } else {
            aud->sendNotification(name);
        }
    }
    // Set after the loop, because a START_UP in it begins a run with new records and a hash set
    // earlier would be lost.
    if (c.ownHashKnown) audClient(true)->roomUserHash = "viewer-ruh";
    aud->sendNotification(A::MODEL_GET_ADD_CLIENT, c.performerRecord);
    if (!c.retries) {
        // Neither the update nor the request may be sent; the heard names are printed on failure.
        EXPECT_TRUE(audAnswers->answers().empty()) << names(*audAnswers).join(' ').toStdString();
        return;
    }
    // The record is filed before the request, so the request names the performer.
    EXPECT_EQ(names(*audAnswers), (QStringList{A::VIEW_UPDATE_CLIENT, A::VIEW_REQUEST_POINT_INFO}));
    EXPECT_EQ(audClient(false)->roomUserHash, "perf-ruh");
}

// In "success_of_an_earlier_run" the success comes before START_UP, so it belongs to the old run
// and must not stop the new one from asking.
INSTANTIATE_TEST_SUITE_P(
    Runs, PointInfoRetryTest,
    ::testing::Values(
        RetryCase{"not_yet_succeeded", true, {}, kPerformerAdded, true},
        RetryCase{
            "after_a_refusal", true, {A::MODEL_FAILED_REQUEST_POINT_INFO}, kPerformerAdded, true},
        RetryCase{
            "after_success", true, {A::MODEL_SUCCESS_REQUEST_POINT_INFO}, kPerformerAdded, false},
        RetryCase{"success_of_an_earlier_run",
                  true,
                  {A::MODEL_SUCCESS_REQUEST_POINT_INFO, A::START_UP},
                  kPerformerAdded,
                  true},
        // The sequencer's own request on the own record is still to come.
        RetryCase{"before_the_own_record", false, {}, kPerformerAdded, false},
        RetryCase{"record_without_hash", true, {}, {{"hash", "perf"}, {"member_type", 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The performer's record during the first request asks nothing yet; the request's refusal
// then asks again, and its success would not.
TEST_F(CommentCommandTest, PointInfoRetryNeverOverlapsAnUnansweredRequest) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "succeeded");
        // Starts a fresh run for each outcome, so the first pass leaves no request state for the
        // second.
        aud->sendNotification(A::START_UP, {{"params", kViewerLaunch}});
        audClient(true)->roomUserHash = "viewer-ruh";
        // The recorder is not emptied between the passes, so the answers of this pass are counted
        // from here.
        const size_t before = audAnswers->answers().size();
        aud->sendNotification(A::VIEW_REQUEST_POINT_INFO);
        aud->sendNotification(A::MODEL_GET_ADD_CLIENT, kPerformerAdded);
        // The one new entry is the request sent by the test itself; the performer's record adds
        // neither an update nor a second request while that one is open.
        EXPECT_EQ(audAnswers->answers().size(), before + 1) << "only the first request";
        aud->sendNotification(refused ? A::MODEL_FAILED_REQUEST_POINT_INFO
                                      : A::MODEL_SUCCESS_REQUEST_POINT_INFO,
                              {{"result", refused ? 0 : 1}});
        QStringList after;
        // Starts one past the first request, so only what followed its outcome is collected.
        for (size_t i = before + 1; i < audAnswers->answers().size(); ++i) {
            after << audAnswers->answers()[i].name;
        }
        // A refusal leads to exactly one new request, which is left unanswered here; a success
        // leads to none.
        EXPECT_EQ(after, refused ? QStringList{A::VIEW_REQUEST_POINT_INFO} : QStringList{});
    }
}

TEST_F(CommentCommandTest, RetryMediatorIsRegisteredOncePerCore) {
    const auto first = aud->retrieveMediator(Aud_PointInfoRetryMediator::NAME);
    ASSERT_TRUE(first);
    // SetUp has already registered the proxies once, so this is a second registration on the same
    // core; the mediator must remain the same object and not be replaced.
    AudRole::registerRunProxies(*aud, kViewerLaunch);
    EXPECT_EQ(aud->retrieveMediator(Aud_PointInfoRetryMediator::NAME), first);
    EXPECT_FALSE(pub->hasMediator(Aud_PointInfoRetryMediator::NAME));
}

}  // namespace
