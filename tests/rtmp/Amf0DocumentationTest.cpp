/*
 * Pins the AMF0 encoding to exact bytes. A table is run both ways, value to bytes and bytes to
 * value; forms that need special input, such as ECMA arrays, references, dates and long strings,
 * are only decoded. The last test covers the writer mode that hands objects over to AMF3.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "AmfTestSupport.h"
#include "platform/rtmp/AmfValue.h"

using namespace rtmp;
using rtmp::test::decode0;
using rtmp::test::encode0;
using rtmp::test::hex;

namespace {

struct Amf0Case {
    const char* name;
    QVariant value;
    const char* bytes;
};

}  // namespace

TEST(Amf0Documentation, ValueForms) {
    // The string row reads as marker 02, length 0002, then 61 62 for "ab". The byte array has no
    // AMF0 form here: marker 11 switches to AMF3 for that value.
    const Amf0Case cases[] = {
        {"number", 1.0, "003ff0000000000000"},
        {"integer as number", 2, "004000000000000000"},
        {"boolean", true, "0101"},
        {"string", u"ab"_qs, "0200026162"},
        {"null", amf::null(), "05"},
        {"undefined", QVariant(), "06"},
        {"object", QVariantMap{{u"a"_qs, 1.0}},
         "030001610"
         "03ff0000000000000"
         "000009"},
        {"strict array", QVariantList{true}, "0a000000010101"},
        {"typed object", QVariant::fromValue(TypedObject{u"P"_qs, {{u"x"_qs, true}}}),
         "1000015000017801010000"
         "09"},
        {"byte array switches to AMF3", QByteArray("\x07", 1), "110c0307"},
    };
    for (const Amf0Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode0(c.value).toHex(), QByteArray(c.bytes));
        QVariant decoded;
        ASSERT_TRUE(decode0(hex(c.bytes), decoded));
        // AMF0 numbers are doubles, so the integer 2 comes back as 2.0 and is compared by its
        // numeric value.
        if (c.value.metaType().id() == QMetaType::Int) {
            EXPECT_EQ(decoded.toDouble(), c.value.toDouble());
        } else {
            EXPECT_EQ(decoded, c.value);
        }
    }
}

TEST(Amf0Documentation, EcmaArrayDateLongStringAndReference) {
    // ECMA array {k: "v"} (count hint 1), then a reference to it.
    QVariantList values;
    QString error;
    // Both values go through one readAll call because the reference, 07 with index 0000, points
    // into the table of objects that reader has already met. The array is the first entry.
    ASSERT_TRUE(Amf0Reader::readAll(hex("08000000010001"
                                        "6b"
                                        "02000176"
                                        "000009"
                                        "070000"),
                                    values, error))
        << error.toStdString();
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0].toMap(), (QVariantMap{{u"k"_qs, u"v"_qs}}));
    EXPECT_EQ(values[1].toMap(), values[0].toMap());

    QVariant decoded;
    // Eight bytes of milliseconds as a double are followed by two zone bytes, here zero.
    ASSERT_TRUE(decode0(hex("0b427188f98d2000000000"), decoded));
    EXPECT_EQ(decoded.toDateTime().toMSecsSinceEpoch(), qint64(1205000000000));
    // The long form has a four-byte length, 00000002, in front of the two characters.
    ASSERT_TRUE(decode0(hex("0c00000002"
                            "6869"),
                        decoded));
    EXPECT_EQ(decoded.toString(), u"hi"_qs);
}

TEST(Amf0Documentation, Amf3ComplexModeKeepsPrimitivesInAmf0) {
    // In this mode the string, number and null keep their AMF0 markers, while the map is written
    // as 11 followed by an AMF3 object.
    Amf0Writer writer(Amf0Writer::Mode::Amf3Complex);
    writer.writeValue(u"play"_qs);
    writer.writeValue(0.0);
    writer.writeValue(amf::null());
    writer.writeValue(QVariantMap{{u"a"_qs, 1}});
    EXPECT_EQ(writer.data().toHex(), QByteArray("020004706c6179"
                                                "000000000000000000"
                                                "05"
                                                "110a0b0103610401"
                                                "01"));
}
