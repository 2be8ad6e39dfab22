/*
 * Drives the commands behind the view notifications and checks their effect on the fake runtime,
 * the session parameters and the requests sent. The version gate, exit and store act within
 * sendNotification, so those tests look at the result straight away; web requests finish in the
 * event loop and are waited for. Tables either cross the cases with the two roles or give each
 * case its own role. Apart from the plain number-parsing test, all of them run on the core and
 * recorder that launch() sets up.
 */
#include <QJsonObject>
#include <QTest>

#include "WebInfoTest.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "platform/runtime/RuntimeServices.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "room/util/AppVersion.h"

namespace {

using P = Pub_AppConst;
using A = Aud_AppConst;

struct VersionCase {
    const char* installed;
    QVariant required;  // invalid: the body has no required_version
    bool outdated;
};

const VersionCase kVersions[] = {
    {"1.2.3", "1.2.3", false},  {"1.2.3", "1.2", false},    {"1.2", "1.2.1", true},
    {"1.10.0", "1.9.9", false}, {"1.2.3", "1.2.3.1", true}, {"1.0", "1.x", false},
    {"1.2.3", "", false},       {"-1.0", "", true},         {"2.0", "2beta", false},
    {"1.9", "2beta", true},     {"16", "0x10", false},      {"15", "0X10", true},
    {"1.2", "1.2.0", false},    {"1.2.0", "1.2", false},    {"1", " 2", true},
    {"0.9", "+1", true},        {"1.0", QVariant(), false}, {"1.2", 1.3, true},
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.installed << " vs " << c.required.toString().toStdString();
}

class VersionGateTest : public WebInfoTest,
                        public ::testing::WithParamInterface<std::tuple<RoomRole, VersionCase>> {};

TEST_P(VersionGateTest, AnswersAtOnceWithoutABody) {
    const auto& [role, c] = GetParam();
    runtime_.setVersion(c.installed);
    launch(role);
    QVariantMap body;
    // An absent required_version must pass the gate, so the key is left out here instead of being
    // sent with an invalid value.
    if (c.required.isValid()) body.insert("required_version", c.required);
    core_->sendNotification(P::VIEW_CHECK_APP_VERSION, body);
    ASSERT_EQ(recorder_->heard().size(), 1u);
    EXPECT_EQ(recorder_->heard().front().name, c.outdated
                                                   ? P::CONTROLLER_FAILED_CHECK_APP_VERSION
                                                   : P::CONTROLLER_SUCCESS_CHECK_APP_VERSION);
    EXPECT_FALSE(recorder_->heard().front().hasBody);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionGateTest,
                         ::testing::Combine(::testing::Values(RoomRole::Publisher,
                                                              RoomRole::Audience),
                                            ::testing::ValuesIn(kVersions)));

TEST(AppVersionTest, PartValuesReadLikeTheServiceWritesThem) {
    // Leading white space and a sign are taken, 0x starts a hexadecimal number, and reading stops
    // at the first character that does not fit, so 1e3 gives 1. Values too large wrap to 32 bits:
    // 4294967297 is 2^32 + 1 and gives 1, 2147483648 is 2^31 and gives the lowest int. That one is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const std::pair<const char*, int> parts[] = {
        {"7", 7},   {"007", 7},        {" \t12", 12},
        {"-3", -3}, {"0x1F", 31},      {"-0x10", -16},
        {"0x", 0},  {"0xg", 0},        {"12abc", 12},
        {"", 0},    {"beta", 0},       {"1e3", 1},
        {"+", 0},   {"4294967297", 1}, {"2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : parts) {
        EXPECT_EQ(room::AppVersion::partValue(text), value) << text;
    }
}

TEST_F(WebInfoTest, WithoutARuntimeTheGateReadsTheVersionSetting) {
    // Takes away the runtime that SetUp installed, so the version has to come from the environment
    // variable set next.
    runtime::RuntimeServices::install(nullptr, nullptr);
    setEnvironment("PELIVO_VERSION", "2.0");
    launch(RoomRole::Audience);
    core_->sendNotification(A::VIEW_CHECK_APP_VERSION, {{"required_version", "2.1"}});
    core_->sendNotification(A::VIEW_CHECK_APP_VERSION, {{"required_version", "1.9"}});
    ASSERT_EQ(recorder_->heard().size(), 2u);
    EXPECT_EQ(recorder_->heard()[0].name, A::CONTROLLER_FAILED_CHECK_APP_VERSION);
    EXPECT_EQ(recorder_->heard()[1].name, A::CONTROLLER_SUCCESS_CHECK_APP_VERSION);
}

class ExitAndStoreTest : public WebInfoTest, public ::testing::WithParamInterface<RoomRole> {};

TEST_P(ExitAndStoreTest, ExitQuitsWithOrWithoutABody) {
    launch(GetParam());
    // Both roles are driven through the publisher's constants, so the audience needs the same
    // notification strings for this to pass.
    core_->sendNotification(P::VIEW_EXIT);
    EXPECT_EQ(runtime_.quitCount(), 1);
    core_->sendNotification(P::VIEW_EXIT, {{"anything", 1}});
    EXPECT_EQ(runtime_.quitCount(), 2);
    EXPECT_TRUE(runtime_.openedUrls().empty());
}

TEST_P(ExitAndStoreTest, StorePageOpensInPlaceWithoutQuitting) {
    launch(GetParam());
    core_->sendNotification(P::VIEW_SHOW_STORE);
    ASSERT_EQ(runtime_.openedUrls().size(), 1u);
    EXPECT_EQ(runtime_.openedUrls().front(), QUrl(P::URL_STORE));
    EXPECT_EQ(runtime_.quitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roles, ExitAndStoreTest,
                         ::testing::Values(RoomRole::Publisher, RoomRole::Audience),
                         [](const auto& info) {
                             return info.param == RoomRole::Publisher ? "Pub" : "Aud";
                         });

// The publisher's wait: the rendezvous flag goes with the wait info, stays in the own record
// for the connect info, and the wait-info answer updates the session parameters.
TEST_F(WebInfoTest, WaitInfoFlowsIntoTheSessionAndTheConnectInfoRequest) {
    ASSERT_TRUE(server_->script(
        QJsonObject{{"path", P::URL_GET_WAIT_INFO}, {"body", "result=1&reason=5&ghost=1"}}));
    launch(RoomRole::Publisher);
    auto params = core_->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME);
    // Starts at 1 so that the drop to 0 below shows a missing first_mask being written as 0, not
    // left alone.
    params->vo.firstMask = 1;
    const QString topDomain = params->vo.topDomain;

    core_->sendNotification(P::VIEW_GET_WAIT_INFO, {{"meet_flg", "1"}});
    auto me = core_->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME)->getMyClient();
    // The record changes during the notification, before any reply is waited for, and the text 1
    // has become a number.
    EXPECT_EQ(me->meetFlg, 1);
    ASSERT_TRUE(waitForHeard(1));
    ASSERT_EQ(recorder_->heard()[0].name, P::MODEL_SUCCESS_GET_WAIT_INFO);

    // The recorded body goes back in as the update's input, with first_mask present but invalid.
    core_->sendNotification(P::VIEW_UPDATE_WAIT_PARAM, recorder_->heard()[0].body);
    EXPECT_EQ(params->vo.endReason, 5);
    EXPECT_EQ(params->vo.firstMask, 0);  // the reply had no first_mask
    EXPECT_EQ(params->vo.topDomain, topDomain);

    core_->sendNotification(P::VIEW_GET_CONNECT_INFO);
    ASSERT_TRUE(waitForHeard(2));
    const QJsonArray sent = requestsTo(P::URL_GET_CONNECT_INFO);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["fields"]["meet_flg"].toString(), "1");
    EXPECT_EQ(sent[0]["fields"]["hash"].toString(), "pub-hash");
}

TEST_F(WebInfoTest, SessionUpdateTakesDeclaredFieldsOnly) {
    launch(RoomRole::Publisher);
    auto params = core_->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME);
    // reason lands in endReason, where 7.9 loses its fraction, first_mask is converted from text,
    // and the number 42 becomes the text of roomHash. ghost and result must not disturb the
    // others.
    core_->sendNotification(P::VIEW_UPDATE_WAIT_PARAM, {{"reason", "7.9"},
                                                        {"first_mask", "1"},
                                                        {"ghost", "1"},
                                                        {"result", "1"},
                                                        {"room_hash", 42}});
    EXPECT_EQ(params->vo.endReason, 7);
    EXPECT_EQ(params->vo.firstMask, 1);
    EXPECT_EQ(params->vo.roomHash, "42");
}

// Requests that need a member record the list lacks send nothing and answer nothing.
struct MissingRecord {
    const char* label;
    RoomRole role;
    // Run between launch and trigger; keepAll is for a gap that a fresh launch already has.
    void (*drop)(mvc::Facade&);
    QString trigger;
    QString path;
};

// One function serves both roles, so each list is cleared only if its proxy is registered in the
// core.
void dropAllMembers(mvc::Facade& core) {
    if (auto pub = core.retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME))
        pub->vo.list.clear();
    if (auto aud = core.retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME))
        aud->vo.list.clear();
}
// Uses the proxy without a null check, so it only suits an audience core.
void dropPerformer(mvc::Facade& core) {
    core.retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME)->deleteClient("memberType", 1);
}
void keepAll(mvc::Facade&) {}

const MissingRecord kMissing[] = {
    {"ProfileWithoutAudience", RoomRole::Publisher, keepAll, P::VIEW_GET_AUDIENCE_PROFILE,
     P::URL_GET_AUDIENCE_INFO},
    {"PrepareWithoutOwnRecord", RoomRole::Publisher, dropAllMembers, P::VIEW_GET_PREPARE_INFO,
     P::URL_GET_PREPARE_INFO},
    {"WaitWithoutOwnRecord", RoomRole::Publisher, dropAllMembers, P::VIEW_GET_WAIT_INFO,
     P::URL_GET_WAIT_INFO},
    {"PubConnectWithoutOwnRecord", RoomRole::Publisher, dropAllMembers, P::VIEW_GET_CONNECT_INFO,
     P::URL_GET_CONNECT_INFO},
    {"AudConnectWithoutPerformer", RoomRole::Audience, dropPerformer, A::VIEW_GET_CONNECT_INFO,
     A::URL_GET_CONNECT_INFO},
    {"ProfileWithoutPerformer", RoomRole::Audience, dropPerformer, A::VIEW_GET_PUBLISHER_PROFILE,
     A::URL_GET_PUBLISHER_INFO},
    {"AppInfoWithoutOwnRecord", RoomRole::Audience, dropAllMembers, A::VIEW_GET_APP_INFO,
     A::URL_GET_APP_INFO},
};

void PrintTo(const MissingRecord& m, std::ostream* os) {
    *os << m.label;
}

class MissingRecordTest : public WebInfoTest,
                          public ::testing::WithParamInterface<MissingRecord> {};

TEST_P(MissingRecordTest, SendsNothingAndAnswersNothing) {
    launch(GetParam().role);
    GetParam().drop(*core_);
    core_->sendNotification(GetParam().trigger, {{"meet_flg", 1}});
    // Silence can only be shown by waiting: 300 ms lets a request or an answer that should not
    // exist arrive before the two checks.
    QTest::qWait(300);
    EXPECT_TRUE(recorder_->heard().empty());
    EXPECT_TRUE(requestsTo(GetParam().path).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingRecordTest, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
