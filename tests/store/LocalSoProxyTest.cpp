/*
 * Follows the publisher's mosaic level on its way to disk and back. Each test stores a value
 * through one proxy, or straight through the store, and then reads it with a newly built proxy, so
 * that what is checked is the stored value and not one kept in memory. The sandbox member gives
 * each test an empty data folder, so no test depends on another.
 */
#include <gtest/gtest.h>

#include "FailingWriter.h"
#include "LogCapture.h"
#include "StoreSandbox.h"
#include "pub/model/Pub_LocalSoProxy.h"

namespace {

class LocalSoProxyTest : public ::testing::Test {
protected:
    StoreSandbox sandbox;

    // Puts a value under mosaicLevel as another writer of the store might have left it.
    static void storeRaw(const QVariant& value) {
        // Name and path have to match the ones the proxy opens; under others its reads would miss
        // this value.
        store::LocalStore so(QStringLiteral("pvx_pub_lso"), QStringLiteral("/"));
        so.data().insert(QStringLiteral("mosaicLevel"), value);
        ASSERT_TRUE(so.flush());
    }
};

TEST_F(LocalSoProxyTest, TheLevelOutlivesTheRun) {
    {
        Pub_LocalSoProxy firstRun;
        EXPECT_EQ(firstRun.getMosaicLevel(), -1);
        EXPECT_FALSE(firstRun.hasSoProperty("mosaicLevel"));
        firstRun.setMosaicLevel(55);
        EXPECT_EQ(firstRun.getMosaicLevel(), 55);
        EXPECT_TRUE(firstRun.hasSoProperty("mosaicLevel"));
    }
    Pub_LocalSoProxy nextRun;
    EXPECT_EQ(nextRun.getMosaicLevel(), 55);
    EXPECT_EQ(nextRun.vo.so->data().keys(), QStringList{"mosaicLevel"});
}

TEST_F(LocalSoProxyTest, LevelsAreStoredAsIntegersWithoutRangeCheck) {
    // Fractions are cut toward zero: 55.9 gives 55, where QVariant's own toInt() would round to
    // 56. Text without a number and an invalid variant become 0, not the -1 of a level that was
    // never set.
    const std::vector<std::pair<QVariant, int>> rows = {
        {80, 80},   {0, 0},     {150, 150}, {-5, -5},        {55.9, 55},
        {-3.7, -3}, {"40", 40}, {"abc", 0}, {QVariant(), 0},
    };
    for (const auto& [level, stored] : rows) {
        Pub_LocalSoProxy proxy;
        proxy.setMosaicLevel(level);
        EXPECT_EQ(Pub_LocalSoProxy().getMosaicLevel(), stored) << level.toString().toStdString();
    }
}

TEST_F(LocalSoProxyTest, AStoredValueThatIsNotANumberReadsAsMinusOne) {
    const std::vector<std::pair<QVariant, int>> rows = {
        {"abc", -1}, {QVariantList{1, 2}, -1}, {QVariantMap{{"a", 1}}, -1}, {12.8, 12}, {"33", 33},
    };
    for (const auto& [value, level] : rows) {
        storeRaw(value);
        EXPECT_EQ(Pub_LocalSoProxy().getMosaicLevel(), level) << value.toString().toStdString();
    }
}

TEST_F(LocalSoProxyTest, AFailedWriteIsLoggedAndTheLevelStaysForTheRun) {
    Pub_LocalSoProxy().setMosaicLevel(55);

    LogCapture capture(QStringLiteral("pelivo.pub"));
    // The writer refuses only writes, so the stored 55 can still be read through this proxy.
    Pub_LocalSoProxy refused(std::make_shared<FailingWriter>());
    EXPECT_EQ(refused.getMosaicLevel(), 55);
    refused.setMosaicLevel(70);
    EXPECT_EQ(refused.getMosaicLevel(), 70);

    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].category, "pelivo.pub");
    EXPECT_EQ(capture.lines()[0].type, QtCriticalMsg);
    EXPECT_EQ(capture.lines()[0].message,
              QStringLiteral("[[Pub_LocalSoProxy]] writeSo ローカルへの書き込み失敗"));

    // The 70 lived only in the refused proxy's memory.
    EXPECT_EQ(Pub_LocalSoProxy().getMosaicLevel(), 55);
}

}  // namespace
