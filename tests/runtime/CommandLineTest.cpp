/*
 * Checks how CommandLine::parse() splits the program's arguments into a reason and the arguments
 * that remain. Each Case is one command line with its expected result.
 */
#include <gtest/gtest.h>

#include "platform/runtime/CommandLine.h"

using runtime::CommandLine;
using runtime::Invocation;

namespace {

struct Case {
    const char* name;
    QStringList arguments;
    QString reason;
    QStringList expectedArguments;
};

// Found by gtest through the argument's namespace; failures then show the case name instead of raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineParse : public testing::TestWithParam<Case> {};

TEST_P(CommandLineParse, GivesReasonAndArguments) {
    const Case& c = GetParam();
    const Invocation invocation = CommandLine::parse(c.arguments);
    EXPECT_EQ(invocation.reason, c.reason);
    EXPECT_EQ(invocation.arguments, c.expectedArguments);
}

const QString kQuery = QStringLiteral("boot_mode=1&url=http://127.0.0.1:8080&hash=x");

// --reason counts only in first place and with a value after it: "--reason login query" gives
// reason login and keeps just the query. Otherwise nothing is removed, and the reason is standard
// for an empty list and openUrl for any other, even a single empty string. The names become test
// names, so they use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    testing::Values(
        Case{"plain", {}, "standard", {}}, Case{"query", {kQuery}, "openUrl", {kQuery}},
        Case{"empty_argument_is_still_an_argument", {""}, "openUrl", {""}},
        Case{"reason_without_argument", {"--reason", "login"}, "login", {}},
        Case{"reason_with_query", {"--reason", "login", kQuery}, "login", {kQuery}},
        Case{"reason_standard_with_query", {"--reason", "standard", kQuery}, "standard", {kQuery}},
        Case{"option_without_value_is_an_argument", {"--reason"}, "openUrl", {"--reason"}},
        Case{"option_after_argument_is_an_argument",
             {kQuery, "--reason", "x"},
             "openUrl",
             {kQuery, "--reason", "x"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
