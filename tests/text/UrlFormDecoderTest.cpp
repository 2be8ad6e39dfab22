/*
 * Checks how form text becomes a map of names and values, and which texts count as well formed.
 * Decoding is lenient where the form check is strict: "flag" decodes to an empty value but is not
 * well formed. A caller that wants to reject such text has to ask isWellFormed as well, since the
 * decoded map no longer shows the difference.
 */
#include <gtest/gtest.h>

#include "platform/text/UrlFormDecoder.h"

namespace {

using text::UrlFormDecoder;

// Inserting a name again overwrites its value, so an expected map cannot hold duplicates.
QVariantMap record(std::initializer_list<std::pair<QString, QString>> pairs) {
    QVariantMap map;
    for (const auto& [name, value] : pairs) {
        map.insert(name, value);
    }
    return map;
}

TEST(UrlFormDecoder, Decode) {
    // The separators are found before escapes are decoded. In "a=1%262&b%3Dc=3" the only raw
    // ampersand splits the pairs, giving a = "1&2" and "b=c" = "3". Only the first equals sign of
    // a pair divides it, so "q=a=b==c" keeps "a=b==c" as its value.
    const struct {
        const char* label;
        QString text;
        QVariantMap expected;
    } cases[] = {
        {"plain pairs", "boot_mode=1&hash=abc", record({{"boot_mode", "1"}, {"hash", "abc"}})},
        {"address in front stays in the first name",
         "pelivo://open?boot_mode=1&url=https%3A%2F%2Fexample.jp%2F",
         record({{"pelivo://open?boot_mode", "1"}, {"url", "https://example.jp/"}})},
        {"UTF-8 escapes", "name=%E3%81%82%E3%81%84", record({{"name", u"あい"_qs}})},
        {"escaped name", "a%5Fb=1", record({{"a_b", "1"}})},
        {"plus is a blank, escaped plus is not", "c=a+b%2Bc", record({{"c", "a b+c"}})},
        {"equals sign inside a value", "q=a=b==c", record({{"q", "a=b==c"}})},
        {"pair without equals sign", "flag&x=1", record({{"flag", ""}, {"x", "1"}})},
        {"empty value", "x=", record({{"x", ""}})},
        {"empty pairs skipped", "&x=1&&y=2&", record({{"x", "1"}, {"y", "2"}})},
        {"empty name kept", "=v", record({{"", "v"}})},
        {"last of a repeated name wins", "x=1&x=2", record({{"x", "2"}})},
        {"invalid escapes stay literal", "p=100%&q=%zz%4", record({{"p", "100%"}, {"q", "%zz%4"}})},
        {"escaped separators are data", "a=1%262&b%3Dc=3", record({{"a", "1&2"}, {"b=c", "3"}})},
        {"lower-case hex", "p=%e3%81%82", record({{"p", u"あ"_qs}})},
        {"undecoded text kept", u"n=あ"_qs, record({{"n", u"あ"_qs}})},
        {"bytes that are not UTF-8", "b=%FF", record({{"b", QString(QChar(0xFFFD))}})},
        {"empty text", "", QVariantMap()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlFormDecoder::decode(c.text), c.expected) << c.label;
    }
}

TEST(UrlFormDecoder, WellFormedWhenEveryPairHasItsEqualsSign) {
    // Empty pairs do no harm, but an escaped equals sign is data and does not count: "x=1&%3D"
    // fails.
    const struct {
        QString text;
        bool wellFormed;
    } cases[] = {
        {"boot_mode=1&hash=abc", true}, {"&x=1&&y=&", true}, {"=v", true}, {"", true},
        {"boot_mode=1&hash", false},    {"flag", false},     {"x=1&%3D", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlFormDecoder::isWellFormed(c.text), c.wellFormed) << c.text.toStdString();
    }
}

TEST(UrlFormDecoder, ValuesAreTexts) {
    const QVariantMap vars = UrlFormDecoder::decode(u"boot_mode=2&chat_mode=6");
    // Even digits stay text: boot_mode is "2", not the number 2, so converting is left to the
    // caller.
    for (const QVariant& v : vars) {
        EXPECT_EQ(v.typeId(), QMetaType::QString);
    }
}

}  // namespace
