/*
 * Checks which characters survive the filter and how many Shift_JIS bytes a text takes. One table
 * of texts runs through the publisher's filter, the general converter and both rooms' length
 * functions, which have to agree. The remaining tests go below that level, to the code of each
 * unit, the bounds of the accepted code ranges and the replacement of one character by index. The
 * calls are static and their inputs come from tables, so the tests share no state and may run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/util/MachineDependentUtils.h"
#include "aud/util/Aud_StringUtil.h"
#include "platform/text/CharacterFilter.h"
#include "pub/util/Pub_StringUtil.h"

namespace {

// Builds a text from raw UTF-16 units, so a case can hold a NUL or half a surrogate pair.
QString units(std::initializer_list<char16_t> list) {
    QString s;
    for (char16_t u : list) {
        s.append(QChar(u));
    }
    return s;
}

// Both ends are included: 0x7E - 0x20 + 1 = 95 characters, the length the table expects.
QString printableAscii() {
    QString s;
    for (char16_t u = 0x20; u <= 0x7E; ++u) {
        s.append(QChar(u));
    }
    return s;
}

struct FilterCase {
    const char* label;
    QString input;
    QString filtered;  // with "?" as the replacement
    // Counted on the input, not on the filtered text: a circled digit has length 2 although the
    // "?" that replaces it is one byte.
    uint length;       // Shift_JIS bytes
};

// GoogleTest finds this overload by the argument's type and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.label;
}

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

// The publisher's filter and the one-to-one filter agree, keep the length in units, and
// getLength agrees between the rooms.
TEST_P(FilterTest, FilteredTextAndLength) {
    const FilterCase& c = GetParam();
    const QString filtered = Pub_StringUtil::optimizeCharacters(c.input);
    EXPECT_EQ(filtered, c.filtered);
    EXPECT_EQ(filtered.size(), c.input.size());
    EXPECT_EQ(MachineDependentUtils::convertMachineDependent(c.input, QStringLiteral("?")),
              c.filtered);
    // The length treats a surrogate pair as one unrepresentable character, so "a😀b" counts 3 bytes
    // while its filtered form has 4 units.
    EXPECT_EQ(Pub_StringUtil::getLength(c.input), c.length);
    EXPECT_EQ(Aud_StringUtil::getLength(c.input), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FilterTest,
    ::testing::Values(
        FilterCase{"empty", "", "", 0},
        FilterCase{"printable ASCII", printableAscii(), printableAscii(), 95},
        FilterCase{"question mark stays", "a?b", "a?b", 3},
        FilterCase{"half-width katakana", u"ｱｲｳｰﾟ｡"_qs, u"ｱｲｳｰﾟ｡"_qs, 6},
        FilterCase{"hiragana", u"あいう"_qs, u"あいう"_qs, 6},
        FilterCase{"hiragana bounds", u"ぁん"_qs, u"ぁん"_qs, 4},
        FilterCase{"katakana", u"アイヴ"_qs, u"アイヴ"_qs, 6},
        FilterCase{"full-width letters and digits", u"ＡＺａｚ０９"_qs, u"ＡＺａｚ０９"_qs, 12},
        FilterCase{"symbols at range bounds", u"　〓∈◯─╂"_qs, u"　〓∈◯─╂"_qs, 12},
        FilterCase{"Greek and Cyrillic", u"ΩαЯа"_qs, u"ΩαЯа"_qs, 8},
        FilterCase{"kanji level 1 bounds", u"亜腕"_qs, u"亜腕"_qs, 4},
        FilterCase{"kanji level 2 bounds", u"弌熙"_qs, u"弌熙"_qs, 4},
        FilterCase{"circled digit", u"①"_qs, "?", 2},
        FilterCase{"Roman numeral of row 13", u"Ⅰ"_qs, "?", 2},
        FilterCase{"small Roman numeral", u"ⅰ"_qs, "?", 2},
        FilterCase{"extension kanji", u"高髙"_qs, u"高?"_qs, 4},
        FilterCase{"user-defined area", units({0xE000}), "?", 2},
        FilterCase{"full-width tilde", u"～"_qs, u"～"_qs, 2},
        FilterCase{"wave dash, coded as the full-width tilde", u"〜"_qs, u"〜"_qs, 2},
        FilterCase{"tab", "a\tb", "a?b", 3},
        FilterCase{"two lines become one", u"はい\r\nOK"_qs, u"はい??OK"_qs, 8},
        FilterCase{"NUL", units({0x0}), "?", 1}, FilterCase{"DEL", units({0x7F}), "?", 1},
        FilterCase{"no-break space", units({0xA0}), "?", 1},
        FilterCase{"yen sign", u"¥"_qs, "?", 1}, FilterCase{"emoji", u"a😀b"_qs, "a??b", 3},
        FilterCase{"lone high surrogate", units({u'a', 0xD83D, u'b'}), "a?b", 3},
        FilterCase{"lone low surrogate", units({0xDE00}), "?", 1},
        FilterCase{"Hangul syllable", u"한"_qs, "?", 1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "no-break
        // space" becomes "no_break_space". Labels must still differ after that, because duplicate
        // names are refused. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.label;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(CharacterFilter, TheQuestionMarkCodeIsReplacedWithAnyReplacement) {
    // A question mark has the same code, 0x3F, as the mark for an unrepresentable character, so it
    // is replaced too. With "?" as the replacement this goes unnoticed; with "*" the mark, the tab
    // and the circled digit each become a star.
    EXPECT_EQ(MachineDependentUtils::convertMachineDependent(u"a?\t①あ"_qs, "*"), u"a***あ"_qs);
}

TEST(CharacterFilter, UnitCodesComeFromEachUnitAlone) {
    // A double-byte character gives its first byte as the high half: 82 A0 becomes 0x82A0. The
    // emoji yields 0x3F twice, once for each surrogate.
    EXPECT_EQ(MachineDependentUtils::convertCharCode(u"aｱあ😀"_qs),
              (QList<int>{0x61, 0xB1, 0x82A0, 0x3F, 0x3F}));
    EXPECT_TRUE(MachineDependentUtils::convertCharCode("").isEmpty());
}

// Codes on both sides of range bounds, to catch an off-by-one in the table or the search.
TEST(CharacterFilter, RangeBounds) {
    // The last code, 0x0041, is reported as machine dependent although the letter A survives the
    // filter, so this check alone does not decide about single-byte codes.
    const struct {
        int code;
        bool machineDependent;
    } cases[] = {
        {0x813F, true},  {0x8140, false}, {0x81AC, false}, {0x81AD, true}, {0x81B7, true},
        {0x81B8, false}, {0x81FB, true},  {0x81FC, false}, {0x81FD, true}, {0x849E, true},
        {0x849F, false}, {0x84BE, false}, {0x84BF, true},  {0x8740, true}, {0x889E, true},
        {0x889F, false}, {0x9872, false}, {0x9873, true},  {0x989E, true}, {0x989F, false},
        {0xEAA4, false}, {0xEAA5, true},  {0xFA40, true},  {0xFBFC, true}, {0x0041, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MachineDependentUtils::isMachineDependent(c.code), c.machineDependent)
            << std::hex << c.code;
    }
}

TEST(CharacterFilter, SingleByteCodes) {
    // These are Shift_JIS codes, not Unicode ones: 0xA0 passes here, while the character U+00A0 is
    // replaced in the table of texts.
    const struct {
        int code;
        bool passes;
    } cases[] = {
        {0x1F, false}, {0x20, true}, {0x3F, false}, {0x7E, true},  {0x7F, false},
        {0x9F, false}, {0xA0, true}, {0xDF, true},  {0xE0, false}, {0x00, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::CharacterFilter::passes(c.code), c.passes) << std::hex << c.code;
    }
}

TEST(MachineDependentUtils, ReplaceChar) {
    // The text has indexes 0 to 2. An index equal to its size, or a negative one, returns it
    // unchanged.
    const struct {
        qsizetype index;
        QString expected;
    } cases[] = {
        {0, u"?いう"_qs},
        {2, u"あい?"_qs},
        {3, u"あいう"_qs},
        {-1, u"あいう"_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MachineDependentUtils::replaceChar(u"あいう"_qs, c.index, "?"), c.expected)
            << c.index;
    }
}

}  // namespace
