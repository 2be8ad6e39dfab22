#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include "app/model/CallDeadlines.h"

namespace {

// Waits of a few milliseconds; the event loop runs them out.
class CallDeadlinesTest : public ::testing::Test {
protected:
    CallDeadlines deadlines{[this](const QString& answer) { expired.append(answer); }};
    QStringList expired;
};

TEST_F(CallDeadlinesTest, AnAnswerInTimeEndsItsWaitAndALateOneIsDropped) {
    deadlines.expect("responseEndChat", 10000);
    EXPECT_TRUE(deadlines.arrive("responseEndChat"));
    deadlines.expect("responseSendReport", 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !expired.isEmpty(); }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(expired, QStringList{"responseSendReport"}) << "reported once";
    EXPECT_FALSE(deadlines.arrive("responseSendReport")) << "its failure has been reported";
    EXPECT_TRUE(deadlines.arrive("responseSendReport")) << "only the one late answer is dropped";
    EXPECT_TRUE(deadlines.arrive("responseEndChat")) << "an answer nobody waited for goes on";
}

// An answer ends a wait still running before it counts as late: a server that dropped one call
// and answers the next must not have that answer thrown away.
TEST_F(CallDeadlinesTest, WaitsOfOneNameRunOutOneByOne) {
    deadlines.expect("responseSendMessage", 5);
    deadlines.expect("responseSendMessage", 10000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return expired.size() == 1; }, 2000));
    EXPECT_TRUE(deadlines.arrive("responseSendMessage")) << "the wait still running";
    EXPECT_FALSE(deadlines.arrive("responseSendMessage"));
}

TEST_F(CallDeadlinesTest, ClearedWaitsReportNothingAndLeaveNothingLate) {
    deadlines.expect("responseOffline", 5);
    deadlines.clear();
    QTest::qWait(30);
    EXPECT_TRUE(expired.isEmpty());
    EXPECT_TRUE(deadlines.arrive("responseOffline"));
}

}  // namespace
