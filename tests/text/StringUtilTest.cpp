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

}  // namespace
