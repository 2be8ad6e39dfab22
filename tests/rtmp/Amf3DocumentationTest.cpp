#include <gtest/gtest.h>

#include <QDateTime>

#include "AmfTestSupport.h"
#include "platform/rtmp/AmfValue.h"

using namespace rtmp;
using rtmp::test::decode3;
using rtmp::test::encode3;
using rtmp::test::hex;

namespace {

struct IntegerCase {
    qint64 value;
    const char* bytes;
};

// The integer forms of the AMF3 format document: one to four U29 bytes, the sign at bit 28,
// and values outside the 29-bit range written as doubles.
const IntegerCase kIntegers[] = {
    {0, "0400"},
    {0x7F, "047f"},
    {0x80, "048100"},
    {0x3FFF, "04ff7f"},
    {0x4000, "04818000"},
    {0x1FFFFF, "04ffff7f"},
    {0x200000, "0480c08000"},
    {0x0FFFFFFF, "04bfffffff"},
    {-1, "04ffffffff"},
    {-0x10000000, "04c0808000"},
    {0x10000000, "0541b0000000000000"},
    {-0x10000001, "05c1b0000001000000"},
};

}  // namespace

TEST(Amf3Documentation, IntegersAtTheU29Edges) {
    for (const IntegerCase& c : kIntegers) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encode3(QVariant::fromValue(c.value)).toHex(), QByteArray(c.bytes));
        QVariant decoded;
        ASSERT_TRUE(decode3(hex(c.bytes), decoded));
        EXPECT_EQ(decoded.toLongLong(), c.value);
    }
}

TEST(Amf3Documentation, LargestU29TakesFourFullBytes) {
    Amf3Writer writer;
    writer.writeU29(0x3FFFFFFF);
    EXPECT_EQ(writer.data().toHex(), QByteArray("ffffffff"));
    // As a byte-array length it decodes back to 0x1FFFFFFF and must fail, not allocate.
    QVariant out;
    EXPECT_FALSE(decode3(hex("0cffffffff"), out));
}

TEST(Amf3Documentation, StringsAndStringReferences) {
    EXPECT_EQ(encode3(u"hello"_qs).toHex(), QByteArray("060b68656c6c6f"));
    EXPECT_EQ(encode3(QString()).toHex(), QByteArray("0601"));
    // The second "a" is a reference to string 0; the empty string is never referenced.
    const QVariantList list{u"a"_qs, u"a"_qs, QString(), QString()};
    EXPECT_EQ(encode3(list).toHex(), QByteArray("090901060361060006010601"));
    QVariant decoded;
    ASSERT_TRUE(decode3(hex("090901060361060006010601"), decoded));
    EXPECT_EQ(decoded.toList(), list);
}

TEST(Amf3Documentation, AnonymousObjectsShareTraitsByReference) {
    const QVariantList list{QVariantMap{}, QVariantMap{}};
    EXPECT_EQ(encode3(list).toHex(), QByteArray("0905010a0b01010a0101"));
    QVariant decoded;
    ASSERT_TRUE(decode3(hex("0905010a0b01010a0101"), decoded));
    EXPECT_EQ(decoded.toList(), list);
}

TEST(Amf3Documentation, TypedObjectWithSealedMembersAndTraitsReference) {
    // Two "Point" objects; the second refers to the traits of the first.
    const QByteArray bytes =
        hex("090501"
            "0a230b506f696e7403780379"
            "0401"
            "0402"
            "0a01"
            "0403"
            "0404");
    QVariant decoded;
    ASSERT_TRUE(decode3(bytes, decoded));
    const QVariantList points = decoded.toList();
    ASSERT_EQ(points.size(), 2);
    const auto second = points[1].value<TypedObject>();
    EXPECT_EQ(second.className, u"Point"_qs);
    EXPECT_EQ(second.members, (QVariantMap{{u"x"_qs, 3}, {u"y"_qs, 4}}));
    EXPECT_EQ(encode3(decoded), bytes);
}

TEST(Amf3Documentation, ObjectReferencesPointIntoTheObjectTable) {
    // [ [], <ref 1> ]: the outer array is object 0, the inner one object 1.
    QVariant decoded;
    ASSERT_TRUE(decode3(hex("09050109010109"
                            "02"),
                        decoded));
    EXPECT_EQ(decoded.toList(), (QVariantList{QVariantList{}, QVariantList{}}));
    // A date, then a reference to it.
    ASSERT_TRUE(decode3(hex("090501"
                            "0801"
                            "427188f98d200000"
                            "0802"),
                        decoded));
    const QVariantList dates = decoded.toList();
    ASSERT_EQ(dates.size(), 2);
    EXPECT_EQ(dates[0].toDateTime(), dates[1].toDateTime());
    EXPECT_EQ(dates[0].toDateTime().toMSecsSinceEpoch(), qint64(1205000000000));
}

TEST(Amf3Documentation, ArrayWithAssociativePartAndByteArray) {
    const QByteArray bytes =
        hex("0903"
            "036b"
            "0401"
            "01"
            "0c07"
            "010203");
    QVariant decoded;
    ASSERT_TRUE(decode3(bytes, decoded));
    const auto mixed = decoded.value<MixedArray>();
    EXPECT_EQ(mixed.associative, (QVariantMap{{u"k"_qs, 1}}));
    EXPECT_EQ(mixed.dense, (QVariantList{QByteArray("\x01\x02\x03", 3)}));
    EXPECT_EQ(encode3(decoded), bytes);
}

TEST(Amf3Documentation, SimpleMarkers) {
    EXPECT_EQ(encode3(QVariant()).toHex(), QByteArray("00"));
    EXPECT_EQ(encode3(amf::null()).toHex(), QByteArray("01"));
    EXPECT_EQ(encode3(false).toHex(), QByteArray("02"));
    EXPECT_EQ(encode3(true).toHex(), QByteArray("03"));
    EXPECT_EQ(encode3(1.5).toHex(), QByteArray("053ff8000000000000"));
}
