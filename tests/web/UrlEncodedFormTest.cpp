/*
 * Pins down the form codec in both directions: the text encode writes for keys, strings and
 * numbers, and the bodies decode accepts or refuses. The encode tests work on whole maps, while
 * decode is driven by one table whose rows run through a single parameterized test. A refused body
 * is expected as nullopt, which keeps it apart from an empty form, expected as an empty map.
 */
#include <gtest/gtest.h>

#include "platform/http/UrlEncodedForm.h"

using http::UrlEncodedForm;

namespace {

TEST(UrlEncodedFormEncode, EscapesKeysAndValuesAndWritesNumbersAsDecimalText) {
    // QVariantMap keeps its keys sorted, so the expected text has big first and ratio last
    // whatever the order here. 1e20 must come out as 21 digits without an exponent, and a space as
    // %20 rather than +.
    const QVariantMap fields{{"hash", "a b&c=d+e/%"},
                             {"name", QStringLiteral("みき")},
                             {"k&=", "v"},
                             {"device_type", 3},
                             {"d", qint64(1700000000123)},
                             {"ratio", 1.5},
                             {"big", 1e20},
                             {"on", true}};
    EXPECT_EQ(UrlEncodedForm::encode(fields),
              "big=100000000000000000000&d=1700000000123&device_type=3"
              "&hash=a%20b%26c%3Dd%2Be%2F%25&k%26%3D=v&name=%E3%81%BF%E3%81%8D&on=true&ratio=1.5");
}

TEST(UrlEncodedFormEncode, RoundTripsThroughDecode) {
    const QVariantMap fields{{"x y", "1&2=3+4%"}, {QStringLiteral("名"), QStringLiteral("値 ")}};
    const auto decoded = UrlEncodedForm::decode(UrlEncodedForm::encode(fields));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, fields);
}

struct DecodeCase {
    const char* name;
    QByteArray body;
    std::optional<QVariantMap> expected;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class UrlEncodedFormDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(UrlEncodedFormDecode, Body) {
    EXPECT_EQ(UrlEncodedForm::decode(GetParam().body), GetParam().expected);
}

// nulByte passes its length because a plain literal would end at the NUL and read as the valid
// a=1. In percentAndPlus the + turns into a space, %26 into & and %72 into r, so the second key is
// result. The bare b in a=&&b&c=3 gets an empty value, while a body with no = at all, such as
// Internal error, is refused.
INSTANTIATE_TEST_SUITE_P(
    Bodies, UrlEncodedFormDecode,
    ::testing::Values(
        DecodeCase{"plain", "result=1&reason=0", QVariantMap{{"result", "1"}, {"reason", "0"}}},
        DecodeCase{"splitsAtTheFirstEquals", "token=a=b==", QVariantMap{{"token", "a=b=="}}},
        DecodeCase{"percentAndPlus", "nick_name=%E3%81%BF+%26x&%72esult=1",
                   QVariantMap{{"nick_name", QStringLiteral("み &x")}, {"result", "1"}}},
        DecodeCase{"emptyAndBareNames", "a=&&b&c=3", QVariantMap{{"a", ""}, {"b", ""}, {"c", "3"}}},
        DecodeCase{"laterDuplicateWins", "a=1&a=2", QVariantMap{{"a", "2"}}},
        DecodeCase{"badEscapeKeptAsIs", "a=%zz%4&b=%", QVariantMap{{"a", "%zz%4"}, {"b", "%"}}},
        DecodeCase{"escapedSeparators", "a=%26b%3Dc&%2B=%2b",
                   QVariantMap{{"a", "&b=c"}, {"+", "+"}}},
        DecodeCase{"trailingNewlineKept", "a=1\n", QVariantMap{{"a", "1\n"}}},
        DecodeCase{"empty", "", QVariantMap{}}, DecodeCase{"blank", " \r\n", QVariantMap{}},
        DecodeCase{"noEquals", "Internal error", std::nullopt},
        DecodeCase{"html", "<html><body>oops</body></html>", std::nullopt},
        DecodeCase{"nulByte", QByteArray("a=1\0b", 5), std::nullopt},
        DecodeCase{"controlByte", "a=\x01", std::nullopt},
        DecodeCase{"delete", "a=\x7f", std::nullopt}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

}  // namespace
