/*
 * Checks the publisher's log helper in two stages: the text it builds from a tag and parts, and
 * what then reaches Qt's logging. Both logging tests walk the same table of levels under a
 * LogCapture, once with the category left alone and once with it enabled.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LogCapture.h"
#include "pub/util/Pub_Log.h"

namespace {

TEST(PubLogTest, LineIsTagInBracketsThenPartsJoinedByBlanks) {
    struct Row {
        QString tag;
        QStringList parts;
        QString line;
    };
    // An empty part still gets its blanks, so "a", "", "b" gives two blanks in a row. A tag with
    // brackets of its own ends up with two pairs.
    const std::vector<Row> rows = {
        {QString(), {}, "[] "},
        {"t", {"one"}, "[t] one"},
        {"t", {"a", "", "b"}, "[t] a  b"},
        {"[Pub_LocalSoProxy]",
         {"writeSo", "ローカルへの書き込み失敗"},
         "[[Pub_LocalSoProxy]] writeSo ローカルへの書き込み失敗"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Pub_Log::format(row.tag, row.parts), row.line) << row.line.toStdString();
    }
}

struct Level {
    const char* name;
    std::function<void(const QString&, const QStringList&)> log;
    QtMsgType type;
};

const std::vector<Level>& levels() {
    static const std::vector<Level> all = {
        {"debug", Pub_Log::debug, QtDebugMsg},
        {"info", Pub_Log::info, QtInfoMsg},
        {"warn", Pub_Log::warn, QtWarningMsg},
        {"error", Pub_Log::error, QtCriticalMsg},
    };
    return all;
}

TEST(PubLogTest, SilentUnlessItsCategoryIsEnabled) {
    // Rules from the environment could enable the category, and the lines would then rightly
    // appear.
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES")) {
        GTEST_SKIP() << "QT_LOGGING_RULES decides the default here";
    }
    LogCapture capture;
    for (const Level& level : levels()) {
        level.log("tag", {"quiet"});
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST(PubLogTest, EachLevelWritesOneLineAtItsOwnSeverity) {
    LogCapture capture(QStringLiteral("pelivo.pub"));
    for (const Level& level : levels()) {
        level.log("tag", {level.name, "x"});
    }
    // The loop below indexes both lists with i, so a missing line has to end the test here.
    ASSERT_EQ(capture.lines().size(), levels().size());
    for (size_t i = 0; i < levels().size(); ++i) {
        // Lines arrive in call order, so line i belongs to level i.
        const auto& line = capture.lines()[i];
        EXPECT_EQ(line.category, "pelivo.pub");
        EXPECT_EQ(line.type, levels()[i].type) << levels()[i].name;
        EXPECT_EQ(line.message, QStringLiteral("[tag] %1 x").arg(levels()[i].name));
    }
}

}  // namespace
