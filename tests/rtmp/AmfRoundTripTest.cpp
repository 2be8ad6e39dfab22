/*
 * Writes values and reads them back, expecting equality instead of fixed bytes. AMF3 is tried with
 * every kind in one nested record, AMF0 with the values it can return unchanged, and the mixed
 * mode with two records in a row.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "AmfTestSupport.h"
#include "platform/rtmp/AmfValue.h"

using namespace rtmp;
using rtmp::test::decode0;
using rtmp::test::decode3;
using rtmp::test::encode0;
using rtmp::test::encode3;

namespace {

// The text "x" appears twice so that AMF3 string references come into play, and the date has odd
// milliseconds to show that they survive.
QVariant nestedRecord() {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    return QVariantMap{
        {u"token"_qs, u"トークン"_qs},
        {u"member_type"_qs, 1},
        {u"ratio"_qs, 0.25},
        {u"flags"_qs, QVariantList{true, false, amf::null(), QVariant()}},
        {u"when"_qs, when},
        {u"inner"_qs, QVariantMap{{u"a"_qs, u"x"_qs}, {u"b"_qs, u"x"_qs}}},
        {u"typed"_qs, QVariant::fromValue(TypedObject{u"vo.Member"_qs, {{u"hash"_qs, u"h"_qs}}})},
    };
}

}  // namespace

TEST(AmfRoundTrip, Amf3KeepsEveryKind) {
    // -268435456 is the lowest value that still fits AMF3's 29-bit integer; one less would be
    // written as a double.
    const QVariant cases[] = {
        nestedRecord(),
        QVariant::fromValue(MixedArray{{{u"k"_qs, 2}}, {u"d"_qs, 3}}),
        QByteArray("\x00\xff\x10", 3),
        QVariantList{nestedRecord(), nestedRecord()},  // repeated strings and traits
        QVariant(-268435456),
        QString(70000, QChar(u'z')),
    };
    for (const QVariant& value : cases) {
        QVariant decoded;
        ASSERT_TRUE(decode3(encode3(value), decoded));
        EXPECT_EQ(decoded, value);
    }
}

TEST(AmfRoundTrip, Amf3IntegersBeyond29BitsComeBackAsDoubles) {
    QVariant decoded;
    ASSERT_TRUE(decode3(encode3(qint64(1) << 40), decoded));
    EXPECT_EQ(decoded.metaType().id(), QMetaType::Double);
    // 2 to the power 40 is exact in a double, so nothing is lost despite the changed type.
    EXPECT_EQ(decoded.toLongLong(), qint64(1) << 40);
}

TEST(AmfRoundTrip, Amf0NumbersAreDoublesOtherwiseUnchanged) {
    // The number is given as 3.0 because an integer would come back as a double. The 70000
    // characters exceed the 65535 a two-byte length can hold, which forces the long string form.
    const QVariantMap record{{u"s"_qs, u"日本"_qs},
                             {u"n"_qs, 3.0},
                             {u"list"_qs, QVariantList{u"a"_qs, 1.5}},
                             {u"long"_qs, QString(70000, QChar(u'q'))}};
    QVariant decoded;
    ASSERT_TRUE(decode0(encode0(record), decoded));
    EXPECT_EQ(decoded, QVariant(record));
}

TEST(AmfRoundTrip, Amf0WithAmf3SwitchUsesAFreshContextPerValue) {
    Amf0Writer writer(Amf0Writer::Mode::Amf3Complex);
    // The record is written twice so that the second copy would expose tables carried over on one
    // side only: its references would then point at the wrong entries.
    writer.writeValue(nestedRecord());
    writer.writeValue(nestedRecord());
    QVariantList values;
    QString error;
    ASSERT_TRUE(Amf0Reader::readAll(writer.data(), values, error)) << error.toStdString();
    EXPECT_EQ(values, (QVariantList{nestedRecord(), nestedRecord()}));
}
