/*
 * Feeds damaged or oversized AMF3 and AMF0 input to the readers and expects a clean refusal with
 * an error text. The cases are byte strings run through the shared decode helpers, and they cover
 * cut-off values, lengths and counts larger than the input, bad references and unsupported
 * markers.
 */
#include <gtest/gtest.h>

#include "AmfTestSupport.h"

using rtmp::test::decode0;
using rtmp::test::decode3;
using rtmp::test::hex;

namespace {

// Repeats the decoded bytes of unit, so the hex text must stand for whole bytes.
QByteArray repeated(const char* unit, int times) {
    QByteArray out;
    for (int i = 0; i < times; ++i) out += hex(unit);
    return out;
}

struct HostileCase {
    const char* name;
    QByteArray bytes;
};

}  // namespace

TEST(AmfHostileInput, Amf3RejectsMalformedBytes) {
    // Lengths must be checked against the bytes left before they are used: in the string row,
    // ffffff7f announces 268435391 bytes and a single one follows.
    const HostileCase cases[] = {
        {"empty", {}},
        {"truncated U29", hex("04ff")},
        {"truncated double", hex("053ff0")},
        {"string longer than input", hex("06ffffff7f61")},
        {"string reference into empty table", hex("0600")},
        {"traits reference out of range", hex("0a0101")},
        {"object reference out of range", hex("0a04")},
        {"externalizable traits", hex("0a0701")},
        {"dense count beyond input", hex("09ffffff7f01")},
        {"array missing element", hex("090301")},
        {"dynamic member without value", hex("0a0b01036b")},
        {"object without end of members", hex("0a0b01")},
        {"sealed count beyond input", hex("0affffff7f01")},
        {"date reference out of range", hex("0800")},
        {"non-finite date", hex("08017ff8000000000000")},
        {"date beyond the representable range", hex("08017800000000000000")},
        {"byte array longer than input", hex("0c0901")},
        {"unsupported vector marker", hex("0d0300")},
        {"unknown marker", hex("7f")},
        {"nesting beyond the limit", repeated("0903", 200) + hex("01")},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVariant out;
        QString error;
        EXPECT_FALSE(decode3(c.bytes, out, &error));
        // The decode helper also returns false for leftover bytes, without an error from the
        // reader. The text shows that the reader itself refused the input.
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(AmfHostileInput, Amf0RejectsMalformedBytes) {
    // The strict array row claims 4294967295 elements and supplies none. The last row wraps a null
    // in 200 one-element arrays; its bytes are complete, so only the depth can get it refused.
    const HostileCase cases[] = {
        {"empty", {}},
        {"truncated number", hex("003ff0")},
        {"truncated boolean", hex("01")},
        {"string longer than input", hex("02000561")},
        {"long string longer than input", hex("0cffffffff61")},
        {"object property without value", hex("030001610")},
        {"object without end marker", hex("03000005")},
        {"object end without marker", hex("030000")},
        {"reference out of range", hex("070000")},
        {"strict array count beyond input", hex("0affffffff")},
        {"ECMA array truncated", hex("080000")},
        {"truncated date", hex("0b3ff00000000000")},
        {"date beyond the representable range", hex("0b78000000000000000000")},
        {"typed object truncated name", hex("100005")},
        {"movie clip", hex("04")},
        {"record set", hex("0e")},
        {"bad AMF3 inside switch", hex("110600")},
        {"nesting beyond the limit", repeated("0a00000001", 200) + hex("05")},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QVariant out;
        QString error;
        EXPECT_FALSE(decode0(c.bytes, out, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}
