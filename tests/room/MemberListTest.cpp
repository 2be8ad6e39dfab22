/*
 * Checks how the publisher's member list finds and removes records and how its function switches
 * are read. Each test builds the proxy directly, without a room core, fills its public value
 * object by hand and calls the method, so list order decides which of several matches wins.
 */
#include <gtest/gtest.h>

#include "aud/model/Aud_ClientsProxy.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_FunctionalActivityProxy.h"

namespace {

std::shared_ptr<Pub_ClientVO> member(const QString& hash, int type, const QString& roomUserHash) {
    auto vo = std::make_shared<Pub_ClientVO>();
    vo->hash = hash;
    vo->memberType = type;
    vo->roomUserHash = roomUserHash;
    return vo;
}

TEST(MemberListTest, LookupsByWireOrFieldNameReturnTheFirstMatch) {
    Pub_ClientsProxy clients;
    EXPECT_EQ(clients.getClient("member_type", 1), nullptr);
    auto me = member("h", 0, QString());
    me->isMe = true;
    auto first = member("dup", 2, "r1");
    auto second = member("dup", 2, "r2");
    clients.vo.list = {me, first, second};

    EXPECT_EQ(clients.getMyClient(), me);
    EXPECT_EQ(clients.getClient("member_type", 2), first);
    // The field name and the text "2" reach the same record as member_type with the number 2.
    EXPECT_EQ(clients.getClient("memberType", "2"), first);
    EXPECT_EQ(clients.getClient("hash", "dup"), first);
    // An invalid value matches the null roomUserHash of me; the other two hold r1 and r2.
    EXPECT_EQ(clients.getClient("room_user_hash", QVariant()), me);
    EXPECT_EQ(clients.getClient("no_such_field", 1), nullptr);
    EXPECT_EQ(clients.getClient("member_type", 5), nullptr);
}

TEST(MemberListTest, DeleteTakesTheFieldNameAsItIsAndRemovesOneRecord) {
    Pub_ClientsProxy clients;
    auto a = member("a", 2, "same");
    auto b = member("b", 2, "same");
    clients.vo.list = {a, b};
    clients.deleteClient("room_user_hash", "same");
    // Unlike getClient, deleteClient does not translate the wire name, so both records stay.
    EXPECT_EQ(clients.vo.list.size(), 2u);
    clients.deleteClient("roomUserHash", "same");
    ASSERT_EQ(clients.vo.list.size(), 1u);
    EXPECT_EQ(clients.vo.list.front(), b);
    clients.deleteClient("roomUserHash", "none");
    EXPECT_EQ(clients.vo.list.size(), 1u);
}

TEST(MemberListTest, FunctionSwitchesAreOnOnlyWhenSentAsOne) {
    Pub_FunctionalActivityProxy switches;
    EXPECT_FALSE(switches.checkActivityEnable("mic"));
    // Text "1" counts as on, while the number 2 is off although it is not zero.
    switches.vo.functions = QVariantMap{{"mic", "1"}, {"cam", 0}, {"text", 2}, {"chat", 1}};
    EXPECT_TRUE(switches.checkActivityEnable("mic"));
    EXPECT_TRUE(switches.checkActivityEnable("chat"));
    EXPECT_FALSE(switches.checkActivityEnable("cam"));
    EXPECT_FALSE(switches.checkActivityEnable("text"));
    EXPECT_FALSE(switches.checkActivityEnable("absent"));
}

}  // namespace
