/*
 * Checks that web requests and the return page stay on the launch's site root. The first part
 * launches a core with a foreign root and fires requests of both roles; the failure must come
 * later, without a body, and the devserver must have seen nothing. Two further tests call the
 * audience proxy directly with whole addresses. The last part sends the exit notification and
 * compares what the fake runtime was asked to open. The host list is set before each launch.
 */
#include <QJsonObject>
#include <QTest>

#include "WebInfoTest.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/model/Aud_HttpProxy.h"
#include "pub/constant/Pub_AppConst.h"

namespace {

using P = Pub_AppConst;
using A = Aud_AppConst;

// A site root the launch may carry that is not one of the service's hosts; each would reach
// the devserver if the request went out. %1 is the devserver's port.
struct ForeignRoot {
    const char* label;
    const char* hosts;  // PELIVO_SERVICE_HOSTS for the case; empty: the built-in default
    const char* root;
};

const ForeignRoot kForeignRoots[] = {
    {"LoopbackNotListed", "", "http://127.0.0.1:%1"},
    {"OtherNameOfTheHost", "127.0.0.1", "http://localhost:%1"},
    {"UserInfo", "127.0.0.1", "http://pelivo.jp@127.0.0.1:%1"},
    {"Query", "127.0.0.1", "http://127.0.0.1:%1/?next="},
    {"NotHttp", "127.0.0.1", "ftp://127.0.0.1:%1"},
    {"Missing", "127.0.0.1", ""},
};

// One trigger of each role's web requests.
struct Request {
    const char* label;
    RoomRole role;
    QString trigger;
    QVariantMap body;
    QString failure;
};

const Request kRequests[] = {
    {"PrepareInfo",
     RoomRole::Publisher,
     P::VIEW_GET_PREPARE_INFO,
     {},
     P::MODEL_FAILED_GET_PREPARE_INFO},
    {"WaitInfo",
     RoomRole::Publisher,
     P::VIEW_GET_WAIT_INFO,
     {{"meet_flg", 1}},
     P::MODEL_FAILED_GET_WAIT_INFO},
    {"AppInfo", RoomRole::Audience, A::VIEW_GET_APP_INFO, {}, A::MODEL_FAILED_GET_APP_INFO},
    {"ConnectInfo",
     RoomRole::Audience,
     A::VIEW_GET_CONNECT_INFO,
     {},
     A::MODEL_FAILED_GET_CONNECT_INFO},
    {"PublisherProfile",
     RoomRole::Audience,
     A::VIEW_GET_PUBLISHER_PROFILE,
     {},
     A::MODEL_FAILED_GET_PUBLISHER_PROFILE},
};

void PrintTo(const ForeignRoot& r, std::ostream* os) {
    *os << r.label;
}
void PrintTo(const Request& r, std::ostream* os) {
    *os << r.label;
}

class SiteRootTest : public WebInfoTest,
                     public ::testing::WithParamInterface<std::tuple<ForeignRoot, Request>> {};

TEST_P(SiteRootTest, ForeignSiteRootSendsNothingAndFailsLikeATransportFault) {
    const auto& [foreign, request] = GetParam();
    setEnvironment("PELIVO_SERVICE_HOSTS", foreign.hosts);
    // An invalid variant makes launch() take url out of the record, so the Missing row runs
    // without a root rather than with an empty one.
    launch(request.role,
           {{"url", *foreign.root ? QVariant(QString(foreign.root).arg(server_->webPort()))
                                  : QVariant()}});

    core_->sendNotification(request.trigger, request.body);
    EXPECT_TRUE(recorder_->heard().empty()) << "the failure must come from the event loop";
    ASSERT_TRUE(waitForHeard(1));
    // The extra wait gives a second notification time to arrive, so the size check below also
    // catches a failure raised twice.
    QTest::qWait(50);
    ASSERT_EQ(recorder_->heard().size(), 1u);
    EXPECT_EQ(recorder_->heard().front().name, request.failure);
    EXPECT_FALSE(recorder_->heard().front().hasBody);
    EXPECT_TRUE(server_->requests().isEmpty());
}

// All 30 pairs of the 6 roots and 5 requests run, under names such as UserInfo_AppInfo.
INSTANTIATE_TEST_SUITE_P(Roots, SiteRootTest,
                         ::testing::Combine(::testing::ValuesIn(kForeignRoots),
                                            ::testing::ValuesIn(kRequests)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::get<1>(info.param).label;
                         });

TEST_F(WebInfoTest, SettingsFetchFromAForeignSiteRootIsNotSent) {
    // Replaces the loopback entry from SetUp, so the devserver's own root, which the launch record
    // carries, is now a foreign one.
    setEnvironment("PELIVO_SERVICE_HOSTS", "pelivo.jp");
    launch(RoomRole::Audience);
    core_->retrieveProxy<Aud_HttpProxy>(Aud_HttpProxy::NAME)
        ->getDeveiceSetting(server_->siteRoot() + A::URL_GET_DEVICE_SETTING);
    ASSERT_TRUE(waitForHeard(1));
    EXPECT_EQ(recorder_->heard().front().name, A::MODEL_FAILED_GET_DEVICE_SETTING);
    EXPECT_FALSE(recorder_->heard().front().hasBody);
    EXPECT_TRUE(server_->requests().isEmpty());
}

// The proxy is handed whole addresses; one that leaves the session's site root is not sent.
TEST_F(WebInfoTest, AddressOffTheSiteRootIsNotSent) {
    // The host is on the list, so what stops the request is that port 1 differs from the
    // devserver's port in the address below.
    launch(RoomRole::Audience, {{"url", "http://127.0.0.1:1"}});
    core_->retrieveProxy<Aud_HttpProxy>(Aud_HttpProxy::NAME)
        ->getPublisherInfo(server_->siteRoot() + A::URL_GET_PUBLISHER_INFO, {{"hash", "h"}});
    ASSERT_TRUE(waitForHeard(1));
    EXPECT_EQ(recorder_->heard().front().name, A::MODEL_FAILED_GET_PUBLISHER_PROFILE);
    EXPECT_TRUE(server_->requests().isEmpty());
}

// The return page: the site root followed by return_url, opened in place of the app only
// while it stays on the site root's scheme, host and port.
struct ReturnPage {
    const char* label;
    QVariant returnUrl;  // invalid: the launch has none
    const char* opened;  // empty: nothing opens
};

const ReturnPage kReturnPages[] = {
    {"Path", "/sp/audience/top.php?from=app", "http://127.0.0.1:8080/sp/audience/top.php?from=app"},
    {"Missing", QVariant(), "http://127.0.0.1:8080"},
    {"Empty", "", "http://127.0.0.1:8080"},
    {"QueryOnly", "?back=1", "http://127.0.0.1:8080?back=1"},
    {"DoubleSlashStaysInThePath", "//evil.example/", "http://127.0.0.1:8080//evil.example/"},
    {"UserInfoTrick", "@evil.example/", ""},
    {"HostSuffix", ".evil.example/", ""},
    {"OtherPort", ":9090/top", ""},
    {"Backslash", "/\\evil.example", ""},
    {"WhiteSpace", " /top", ""},
    {"ControlCharacter", "/top\n", ""},
};

void PrintTo(const ReturnPage& p, std::ostream* os) {
    *os << p.label;
}

class ReturnPageTest : public WebInfoTest, public ::testing::WithParamInterface<ReturnPage> {};

TEST_P(ReturnPageTest, OpensOnlyOnTheSiteRootsOrigin) {
    launch(RoomRole::Audience,
           {{"url", "http://127.0.0.1:8080"}, {"return_url", GetParam().returnUrl}});

    core_->sendNotification(A::VIEW_EXIT_TO_TOP);
    if (*GetParam().opened) {
        ASSERT_EQ(runtime_.openedUrls().size(), 1u);
        EXPECT_EQ(runtime_.openedUrls().front().toString(), GetParam().opened);
    } else {
        EXPECT_TRUE(runtime_.openedUrls().empty());
    }
    // Leaving for the top page is not a quit, even when the address was refused and nothing
    // opened.
    EXPECT_EQ(runtime_.quitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, ReturnPageTest, ::testing::ValuesIn(kReturnPages),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
