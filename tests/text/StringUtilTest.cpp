#include <gtest/gtest.h>

#include "aud/util/Aud_StringUtil.h"
#include "pub/util/Pub_StringUtil.h"

namespace {

TEST(StringUtil, ToCamelCase) {
    const struct {
        QString key;
        QString expected;
    } cases[] = {
        {"room_user_hash", "roomUserHash"},
        {"member_type", "memberType"},
        {"isMe", "isMe"},  // no underscore: letter case kept
        {"ROOMHASH", "ROOMHASH"},
        {"ROOM_USER_HASH", "roomUserHash"},
        {"room__hash", "roomHash"},
        {"_room", "Room"},
        {"room_", "room"},
        {"_", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pub_StringUtil::toCamelCase(c.key), c.expected) << c.key.toStdString();
        EXPECT_EQ(Aud_StringUtil::toCamelCase(c.key), c.expected) << c.key.toStdString();
    }
}

TEST(StringUtil, ReplaceTo) {
    const struct {
        QString text;
        QString search;
        QString replacement;
        QString expected;
    } cases[] = {
        {"a-b-c", "-", "+", "a+b+c"}, {"aaa", "aa", "b", "ba"},  // left to right, no overlap
        {"abc", "", "x", "abc"},      {"abc", "d", "x", "abc"}, {"", "a", "x", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pub_StringUtil::replaceTo(c.text, c.search, c.replacement), c.expected);
        EXPECT_EQ(Aud_StringUtil::replaceTo(c.text, c.search, c.replacement), c.expected);
    }
}

TEST(StringUtil, Trim) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QString(), ""},
        {"", ""},
        {" \t\r\n\f", ""},
        {" a b \n", "a b"},
        {u"　a　"_qs, u"　a　"_qs},  // ideographic space is not stripped
        {"\va\v", "\va\v"},
    };
    for (const auto& c : cases) {
        const QString trimmed = Pub_StringUtil::trim(c.text);
        EXPECT_EQ(trimmed, c.expected) << c.text.toStdString();
        EXPECT_FALSE(trimmed.isNull());
    }
}

TEST(StringUtil, IsWhitespace) {
    const struct {
        QString character;
        bool expected;
    } cases[] = {
        {" ", true},   {"\t", true}, {"\r", true},      {"\n", true}, {"\f", true},
        {"\v", false}, {"a", false}, {u"　"_qs, false}, {"", false},  {"  ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pub_StringUtil::isWhitespace(c.character), c.expected)
            << c.character.toStdString();
    }
}

// A picture address the service escaped once more than the form did.
TEST(StringUtil, UnescapeDecodesOnceMore) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"http%3A%2F%2Fimg.example%2Fa.png", "http://img.example/a.png"},
        {"a+b%2Bc", "a+b+c"},  // a plus sign stays a plus sign
        {"%2541", "%41"},      // decoded once only
        {"%u3042%u30A2", u"あア"_qs},
        {"%E3", u"\u00E3"_qs},  // the unit of that code, not a UTF-8 byte
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%u12", "%zz%u12"},
        {"%+1", "%+1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Aud_StringUtil::unescape(c.text), c.expected) << c.text.toStdString();
    }
}

// What the online comment counts: the bytes the room server receives after the filter.
TEST(StringUtil, FilteredLengthCountsEachReplacedUnitAsOneByte) {
    const struct {
        QString text;
        uint length;
    } cases[] = {
        {"abc", 3},
        {u"漢字"_qs, 4},
        {u"ｱｲ"_qs, 2},
        {u"①"_qs, 1},     // two bytes in Shift_JIS, but sent as "?"
        {u"😀"_qs, 2},    // a surrogate pair is sent as "??"
        {"a\tb", 3},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pub_StringUtil::getFilteredLength(c.text), c.length) << c.text.toStdString();
    }
}

}  // namespace
