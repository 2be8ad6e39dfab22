#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include "app/model/CallDeadlines.h"

namespace {

// Waits of a few milliseconds; the event loop runs them out. A later wait that has run out
// shows that the earlier ones had their turn.
class CallDeadlinesTest : public ::testing::Test {
protected:
    bool runOut(const QString& answer) {
        return QTest::qWaitFor([&] { return expired.contains(answer); }, 5000);
    }

    CallDeadlines deadlines{[this](const QString& answer) { expired.append(answer); }};
    QStringList expired;
};

TEST_F(CallDeadlinesTest, AnAnswerCountsOnlyForAWaitStillRunning) {
    deadlines.expect("responseEndChat", 10000);
    EXPECT_TRUE(deadlines.arrive("responseEndChat"));
    EXPECT_FALSE(deadlines.arrive("responseEndChat")) << "its wait has ended";
    EXPECT_FALSE(deadlines.arrive("responseCamOn")) << "nobody waited for it";
    deadlines.expect("responseSendReport", 5);
    deadlines.expect("responseOffline", 60);
    ASSERT_TRUE(runOut("responseOffline"));
    EXPECT_EQ(expired, (QStringList{"responseSendReport", "responseOffline"})) << "each once";
    EXPECT_FALSE(deadlines.arrive("responseSendReport")) << "its failure has been reported";
}

// An answer ends a wait still running: a server that dropped one call and answers the next
// must not have that answer thrown away.
TEST_F(CallDeadlinesTest, WaitsOfOneNameRunOutOneByOne) {
    deadlines.expect("responseSendMessage", 5);
    deadlines.expect("responseSendMessage", 10000);
    ASSERT_TRUE(runOut("responseSendMessage"));
    EXPECT_TRUE(deadlines.arrive("responseSendMessage")) << "the wait still running";
    EXPECT_FALSE(deadlines.arrive("responseSendMessage"));
}

TEST_F(CallDeadlinesTest, EndedAndClearedWaitsReportNothingAndTakeNoAnswer) {
    deadlines.expect("responseSendMessage", 5);
    deadlines.expect("responseCamOn", 5);
    deadlines.expect("responseOffline", 5);
    deadlines.end({"responseSendMessage", "responseCamOn"});
    ASSERT_TRUE(runOut("responseOffline")) << "a wait not ended runs on";
    deadlines.expect("responseOnlineUsers", 5);
    deadlines.clear();
    deadlines.expect("responseSendReport", 60);
    ASSERT_TRUE(runOut("responseSendReport"));
    EXPECT_EQ(expired, (QStringList{"responseOffline", "responseSendReport"}));
    for (const QString answer : {"responseSendMessage", "responseCamOn", "responseOnlineUsers"}) {
        EXPECT_FALSE(deadlines.arrive(answer)) << answer.toStdString();
    }
}

}  // namespace
