#include <gtest/gtest.h>

#include "platform/http/ServiceHostPolicy.h"

using http::ServiceHostPolicy;

namespace {

struct Case {
    const char* address;
    bool allowed;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

class SiteRootTest : public ::testing::TestWithParam<Case> {};

TEST_P(SiteRootTest, OnlyListedHostsOverHttpWithAPlainPath) {
    const ServiceHostPolicy policy({"pelivo.jp", "www.pelivo.jp", "127.0.0.1"});
    EXPECT_EQ(policy.isAllowedSiteRoot(QString::fromUtf8(GetParam().address)), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SiteRootTest,
    ::testing::Values(
        Case{"http://pelivo.jp", true}, Case{"https://pelivo.jp", true},
        Case{"HTTPS://WWW.Pelivo.JP", true}, Case{"http://127.0.0.1:8080", true},
        Case{"https://pelivo.jp/", true}, Case{"https://pelivo.jp/site/", true}, Case{"", false},
        Case{"pelivo.jp", false}, Case{"//pelivo.jp", false}, Case{"ftp://pelivo.jp", false},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"http://evil.com", false}, Case{"http://pelivo.jp.evil.com", false},
        Case{"http://evilpelivo.jp", false}, Case{"http://pelivo.jp.", false},
        Case{"http://sub.pelivo.jp", false}, Case{"http://pelivo.jp@evil.com", false},
        Case{"http://evil.com@pelivo.jp", false}, Case{"http://user:pw@pelivo.jp", false},
        Case{"http://evil.com\\@pelivo.jp", false}, Case{"http://pelivo.jp\\evil.com", false},
        Case{"http://evil.com#pelivo.jp", false}, Case{"http://pelivo.jp?x=1", false},
        Case{"http://pelivo.jp#top", false}, Case{"http://pelivo%2Ejp", false},
        Case{"http://pelivo.jp:99999", false}, Case{"http://pelivo.jp:0", false},
        Case{"http://pelivo.jp:", false}, Case{" http://pelivo.jp", false},
        Case{"http://pelivo.jp\n", false}, Case{"http://pelivo.jp/a b", false},
        Case{"http://[::1]", false}, Case{"http://localhost", false}));

class ReturnPageTest : public ::testing::TestWithParam<Case> {};

// The second column is what the launch's return_url appends to the site root.
TEST_P(ReturnPageTest, JoinedAddressKeepsTheSiteRootsOrigin) {
    for (const char* root : {"http://pelivo.jp", "http://127.0.0.1:8080"}) {
        const QString siteRoot = QString::fromUtf8(root);
        EXPECT_EQ(ServiceHostPolicy::isSameOrigin(siteRoot,
                                                  siteRoot + QString::fromUtf8(GetParam().address)),
                  GetParam().allowed)
            << root;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ReturnUrls, ReturnPageTest,
    ::testing::Values(Case{"", true}, Case{"/", true}, Case{"/sp/top.php?from=app", true},
                      Case{"/a/../b", true}, Case{"?x=1", true}, Case{"#frag@evil.com", true},
                      Case{"//evil.com", true},  // a path on the site root, not a host
                      Case{"@evil.com", false}, Case{".evil.com", false}, Case{"evil.com", false},
                      Case{":1@evil.com", false}, Case{":9999/", false}, Case{"\\@evil.com", false},
                      Case{"\\\\evil.com", false}, Case{"/\\evil.com", false},
                      Case{"%40evil.com", false}, Case{"/ok\t", false}, Case{"/a\nb", false},
                      Case{" /x", false}, Case{"/x y", false}));

TEST(ServiceHostPolicyOrigin, SchemeAndPortMustMatchToo) {
    EXPECT_FALSE(ServiceHostPolicy::isSameOrigin("https://pelivo.jp", "http://pelivo.jp/"));
    EXPECT_FALSE(ServiceHostPolicy::isSameOrigin("http://pelivo.jp", "http://pelivo.jp:81/"));
    EXPECT_FALSE(ServiceHostPolicy::isSameOrigin("http://pelivo.jp", "http://evil.com/"));
    EXPECT_FALSE(ServiceHostPolicy::isSameOrigin("not a url", "not a url/x"));
    EXPECT_TRUE(ServiceHostPolicy::isSameOrigin("HTTP://Pelivo.JP", "HTTP://Pelivo.JP/x"));
}

class ServiceHostsSetting : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qgetenv(ServiceHostPolicy::kServiceHostsVariable);
        hadValue_ = qEnvironmentVariableIsSet(ServiceHostPolicy::kServiceHostsVariable);
    }
    void TearDown() override {
        if (hadValue_) {
            qputenv(ServiceHostPolicy::kServiceHostsVariable, saved_);
        } else {
            qunsetenv(ServiceHostPolicy::kServiceHostsVariable);
        }
    }
    QByteArray saved_;
    bool hadValue_ = false;
};

TEST_F(ServiceHostsSetting, DefaultListHasNoLoopback) {
    qunsetenv(ServiceHostPolicy::kServiceHostsVariable);
    const ServiceHostPolicy policy = ServiceHostPolicy::fromEnvironment();
    EXPECT_TRUE(policy.isAllowedSiteRoot("https://pelivo.jp"));
    EXPECT_FALSE(policy.isAllowedSiteRoot("http://127.0.0.1:8080"));
    EXPECT_FALSE(policy.isAllowedSiteRoot("http://localhost:8080"));
}

TEST_F(ServiceHostsSetting, EnvironmentReplacesTheDefault) {
    qputenv(ServiceHostPolicy::kServiceHostsVariable, " 127.0.0.1 , LocalHost,,");
    const ServiceHostPolicy policy = ServiceHostPolicy::fromEnvironment();
    EXPECT_EQ(policy.hosts(), QStringList({"127.0.0.1", "localhost"}));
    EXPECT_TRUE(policy.isAllowedSiteRoot("http://localhost:8080"));
    EXPECT_FALSE(policy.isAllowedSiteRoot("https://pelivo.jp"));
}

}  // namespace
