#include <gtest/gtest.h>

#include <QString>

#include "platform/text/ShiftJisEncoder.h"

namespace {

using text::ShiftJisEncoder;

// The converter's table as this platform provides it; the character filter's ranges apply to
// these codes, so a change of table shows here first.
TEST(ShiftJisEncoder, Table) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"A~\\", "A~\\"},
        {u"あ"_qs, "\x82\xA0"},
        {u"ｱ"_qs, "\xB1"},
        {u"亜"_qs, "\x88\x9F"},
        {u"①"_qs, "\x87\x40"},
        {u"髙"_qs, "\xFB\xFC"},
        {u"～"_qs, "\x81\x60"},  // full-width tilde
        {u"〜"_qs, "\x81\x60"},  // wave dash, written as phones write it
        {u"＼"_qs, "\x81\x5F"},
        {u"¥"_qs, "?"},
        {u"한"_qs, "?"},
        {u"a😀b"_qs, "a?b"},  // one character outside the BMP, one '?'
        {QString(QChar(0xD83D)) + QChar(u'b'), "?b"},
        {QString(QChar(0xDE00)), "?"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShiftJisEncoder::encode(c.text), c.bytes) << c.text.toStdString();
    }
}

TEST(ShiftJisEncoder, EachSurrogateHalfAloneIsUnrepresentable) {
    const QString emoji = u"😀"_qs;
    EXPECT_EQ(ShiftJisEncoder::encodeUnit(emoji[0]), "?");
    EXPECT_EQ(ShiftJisEncoder::encodeUnit(emoji[1]), "?");
    EXPECT_EQ(ShiftJisEncoder::encodeUnit(u'あ'), "\x82\xA0");
}

// An unrepresentable character must not poison the ones after it.
TEST(ShiftJisEncoder, RepresentableAfterUnrepresentable) {
    EXPECT_EQ(ShiftJisEncoder::encode(u"한あ한あ"_qs), "?\x82\xA0?\x82\xA0");
}

}  // namespace
