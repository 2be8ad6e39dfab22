/*
 * Checks how named fields of the client records are written, read, bulk copied and compared when
 * the incoming value may have another type. The tests go through RecordFields::of, which gives
 * access to a record's fields by name, and two record types show that the set of known names
 * depends on the record. Tables of cases pin down the conversions and the loose comparison, above
 * all the difference between a missing value, a null and an unset field.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "aud/model/vo/Aud_ClientVO.h"
#include "pub/model/vo/Pub_ClientVO.h"
#include "shared/model/vo/RecordFields.h"

using shared::RecordFields;

namespace {

struct StoreCase {
    const char* field;
    QVariant value;
    QVariant expected;  // invalid: the field reads back unset
};

class RecordStoreTest : public ::testing::TestWithParam<StoreCase> {};

// Values arrive as launch texts, web texts or typed server values; the field's type decides.
TEST_P(RecordStoreTest, ValueTakesTheFieldsType) {
    const StoreCase& c = GetParam();
    Pub_ClientVO vo;
    // store returns false for a name that the record doesn't declare, so a misspelt field in the
    // table stops the case here.
    ASSERT_TRUE(shared::RecordFields::store(shared::RecordFields::of(vo), c.field, c.value));
    const QVariant stored = shared::RecordFields::read(shared::RecordFields::of(std::as_const(vo)), c.field);
    if (!c.expected.isValid()) {
        // Unset has two forms: NaN in a floating point field and a null string in a text field.
        // NaN differs even from itself, so an equality check could not detect it.
        if (stored.typeId() == QMetaType::Double) {
            EXPECT_TRUE(std::isnan(stored.toDouble()));
        } else {
            EXPECT_TRUE(stored.toString().isNull());
        }
        return;
    }
    EXPECT_EQ(stored, c.expected) << stored.toString().toStdString();
}

// Integer fields cut towards zero, so "4.9" gives 4 and "-4.9" gives -4, and text that is no
// number gives 0. The same text leaves a floating point field unset, because NaN can hold that
// state and an integer cannot. An invalid QVariant and a null pointer differ only for point here:
// the first leaves NaN, the second stores 0.
INSTANTIATE_TEST_SUITE_P(
    Conversions, RecordStoreTest,
    ::testing::Values(StoreCase{"chatMode", "4.9", 4}, StoreCase{"chatMode", "-4.9", -4},
                      StoreCase{"chatMode", "x", 0}, StoreCase{"chatMode", QVariant(), 0},
                      StoreCase{"chatMode", "", 0}, StoreCase{"chatMode", " 6 ", 6},
                      StoreCase{"chatMode", 5.7, 5}, StoreCase{"memberType", true, 1},
                      StoreCase{"hash", 12, QString("12")}, StoreCase{"hash", 2.5, QString("2.5")},
                      StoreCase{"hash", "abc", QString("abc")}, StoreCase{"hash", QVariant(), {}},
                      StoreCase{"point", "12.5", 12.5}, StoreCase{"point", "x", {}},
                      StoreCase{"point", QVariant(), {}}, StoreCase{"point", 3, 3.0},
                      // A server's null is a value: 0 in a number field, no text in a text one.
                      StoreCase{"point", QVariant::fromValue(nullptr), 0.0},
                      StoreCase{"chatMode", QVariant::fromValue(nullptr), 0},
                      StoreCase{"hash", QVariant::fromValue(nullptr), {}},
                      StoreCase{"isMe", QVariant(), false}, StoreCase{"isMe", "1", true}));

// The same name can be valid for one record and unknown to the other: presentChargePoint is
// refused by Pub_ClientVO but accepted by Aud_ClientVO, which keeps the list as it came.
TEST(RecordFieldsTest, UndeclaredFieldsAreNotWritten) {
    Pub_ClientVO vo;
    EXPECT_FALSE(shared::RecordFields::store(shared::RecordFields::of(vo), "presentChargePoint", QVariantList{}));
    Aud_ClientVO aud;
    EXPECT_FALSE(shared::RecordFields::store(shared::RecordFields::of(aud), "stat", 1));
    EXPECT_TRUE(shared::RecordFields::store(shared::RecordFields::of(aud), "presentChargePoint",
                                    QVariantList{QVariantMap{{"present_point", "10"}}}));
    EXPECT_EQ(aud.presentChargePoint.toList().size(), 1);
}

// A key such as room_user_hash is turned into roomUserHash before the lookup, and "1" becomes the
// number 1 on the way in. The own flag is skipped in both spellings, so a record from outside
// cannot clear it, and a key without a matching field doesn't stop the copy.
TEST(RecordFieldsTest, CopyCamelCasesKeysAndNeverTakesTheOwnFlag) {
    Pub_ClientVO own;
    own.isMe = true;
    shared::RecordFields::copyRecord(shared::RecordFields::of(own), {{"room_user_hash", "r1"},
                                                     {"member_type", "1"},
                                                     {"is_me", false},
                                                     {"isMe", false},
                                                     {"unknown_field", 1},
                                                     {"NICK_NAME", "x"}});
    EXPECT_TRUE(own.isMe);
    EXPECT_EQ(own.roomUserHash, "r1");
    EXPECT_EQ(own.memberType, 1);

    // The flag is ignored in the other direction too: a record saying true doesn't mark someone
    // else as oneself.
    Pub_ClientVO other;
    shared::RecordFields::copyRecord(shared::RecordFields::of(other), {{"is_me", true}});
    EXPECT_FALSE(other.isMe);
}

struct EqualsCase {
    const char* field;
    QVariant held;  // stored first, invalid to leave the field at its default
    QVariant probe;
    bool equal;
};

class LooseEqualityTest : public ::testing::TestWithParam<EqualsCase> {};

TEST_P(LooseEqualityTest, ComparesAsTheSystemDoes) {
    const EqualsCase& c = GetParam();
    Pub_ClientVO vo;
    // An invalid held value skips the store, so the comparison sees the field's default rather
    // than the result of converting a missing value.
    if (c.held.isValid()) {
        shared::RecordFields::store(shared::RecordFields::of(vo), c.field, c.held);
    }
    EXPECT_EQ(shared::RecordFields::fieldEquals(shared::RecordFields::of(std::as_const(vo)), c.field, c.probe),
              c.equal);
}

// Text and numbers are compared by value, so 2 equals "2" and "12" equals 12, while text against
// text is case sensitive. A missing probe equals only an unset text field: a number field at its
// default doesn't match it, and neither does an undeclared name. An unset point equals nothing
// tried here, not even 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LooseEqualityTest,
    ::testing::Values(EqualsCase{"memberType", 2, "2", true}, EqualsCase{"memberType", 2, 2, true},
                      EqualsCase{"memberType", 2, "x", false},
                      EqualsCase{"memberType", {}, QVariant(), false},
                      EqualsCase{"roomUserHash", {}, QVariant(), true},
                      EqualsCase{"roomUserHash", "a", QVariant(), false},
                      EqualsCase{"roomUserHash", "a", "a", true},
                      EqualsCase{"roomUserHash", "a", "A", false},
                      EqualsCase{"hash", "12", 12, true}, EqualsCase{"isMe", true, true, true},
                      EqualsCase{"isMe", {}, true, false}, EqualsCase{"point", {}, QVariant(), false},
                      EqualsCase{"point", {}, 0, false}, EqualsCase{"point", 3, "3", true},
                      EqualsCase{"nosuchfield", {}, QVariant(), false}));

}  // namespace
