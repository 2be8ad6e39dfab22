/*
 * Registers the proxies of a run on a bare facade for each role and checks that both get the
 * forbidden-word proxy, but only the publisher the local store.
 */
#include <gtest/gtest.h>

#include "aud/AudRole.h"
#include "aud/model/Aud_NgWordProxy.h"
#include "mvc/Facade.h"
#include "pub/PubRole.h"
#include "pub/model/Pub_LocalSoProxy.h"
#include "pub/model/Pub_NgWordProxy.h"
#include "store/StoreSandbox.h"

namespace {

TEST(RunProxiesTest, NgWordsInBothRolesAndTheLocalStoreForThePublisherOnly) {
    StoreSandbox sandbox;
    mvc::Facade pub(QStringLiteral("run_proxies_pub"));
    PubRole::registerRunProxies(pub, {});
    const QStringList pubNames = pub.proxyNames();
    ASSERT_TRUE(pub.retrieveProxy<Pub_NgWordProxy>(Pub_NgWordProxy::NAME));
    auto localSo = pub.retrieveProxy<Pub_LocalSoProxy>(Pub_LocalSoProxy::NAME);
    ASSERT_TRUE(localSo);
    // With nothing stored yet, the level reads as -1.
    EXPECT_EQ(localSo->getMosaicLevel(), -1);
    // indexOf gives -1 for a missing name, but the lookups above have shown that both are
    // registered.
    EXPECT_LT(pubNames.indexOf(Pub_NgWordProxy::NAME), pubNames.indexOf(Pub_LocalSoProxy::NAME));

    mvc::Facade aud(QStringLiteral("run_proxies_aud"));
    AudRole::registerRunProxies(aud, {});
    EXPECT_TRUE(aud.retrieveProxy<Aud_NgWordProxy>(Aud_NgWordProxy::NAME));
    for (const QString& name : aud.proxyNames()) {
        EXPECT_FALSE(name.contains(QStringLiteral("LocalSo"))) << name.toStdString();
    }
}

}  // namespace
