/*
 * Checks how a launch query is split into a map of names and values. The table pairs a query text
 * with the expected map, and one parameterised test decodes the text and compares.
 */
#include <gtest/gtest.h>

#include "shell/LaunchQuery.h"
#include "support/QtPrinters.h"

using shell::LaunchQuery;

namespace {

// Another test file has a struct of the same name; the anonymous namespace keeps the two apart
// when they are linked into one program.
struct Case {
    const char* name;
    QString query;
    QVariantMap expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LaunchQueryDecode : public testing::TestWithParam<Case> {};

TEST_P(LaunchQueryDecode, GivesTheLaunchRecord) {
    EXPECT_EQ(LaunchQuery::decode(GetParam().query), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchQueryDecode,
    testing::Values(
        Case{"room_query",
             "boot_mode=1&url=http://127.0.0.1:8080&hash=x",
             {{"boot_mode", "1"}, {"url", "http://127.0.0.1:8080"}, {"hash", "x"}}},
        Case{"empty", "", {}},
        Case{"percent_and_plus",
             "return_url=%2Fsp%2Ftop.php%3Fa%3D1&nick=%E3%81%82+b%2Bc",
             {{"return_url", "/sp/top.php?a=1"}, {"nick", "あ b+c"}}},
        Case{"value_keeps_later_equals", "url=http://h/?a=b", {{"url", "http://h/?a=b"}}},
        Case{"prefix_belongs_to_first_name",
             "pelivo://launch?boot_mode=2&chat_mode=6",
             {{"pelivo://launch?boot_mode", "2"}, {"chat_mode", "6"}}},
        Case{"pair_without_equals_and_empty_pairs",
             "&&flag&boot_mode=&=v&",
             {{"flag", ""}, {"boot_mode", ""}, {"", "v"}}},
        Case{"last_duplicate_wins", "boot_mode=1&boot_mode=2", {{"boot_mode", "2"}}},
        Case{"encoded_separators_are_data", "a=1%262&b%3Dc=3", {{"a", "1&2"}, {"b=c", "3"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
