#include <gtest/gtest.h>

#include <vector>

#include "aud/model/Aud_ClientsProxy.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/model/Pub_ClientsProxy.h"

namespace {

using C = Pub_AppConst;

// One thing that happens to the performer's member list in a session.
struct Event {
    enum Kind { Listed, ListedOtherType, Leaves, Move } kind;
    // The member listed or leaving; for a move the room user hash it names, empty for none.
    QString member;
};

Event listed(const QString& member) {
    return {Event::Listed, member};
}
Event listedOtherType(const QString& member) {
    return {Event::ListedOtherType, member};
}
Event leaves(const QString& member) {
    return {Event::Leaves, member};
}
Event movedWith(const QString& member) {
    return {Event::Move, member};
}
// The premium move names nobody.
Event premiumMove() {
    return {Event::Move, QString()};
}

struct PartnerCase {
    const char* label;
    std::vector<Event> events;
    // The partner's room user hash afterwards; empty for nobody.
    QString partner;
};

void apply(Pub_ClientsProxy& clients, const Event& e) {
    switch (e.kind) {
        case Event::Listed:
        case Event::ListedOtherType: {
            auto member = std::make_shared<Pub_ClientVO>();
            member->roomUserHash = e.member;
            member->memberType =
                e.kind == Event::Listed ? C::MEMBER_TYPE_AUDIENCE : C::MEMBER_TYPE_PUBLISHER;
            clients.vo.list.push_back(member);
            return;
        }
        case Event::Leaves:
            clients.deleteClient(QStringLiteral("roomUserHash"), e.member);
            return;
        case Event::Move:
            clients.movedIntoTwoShot(e.member.isEmpty() ? QVariant() : QVariant(e.member));
            return;
    }
}

class TwoShotPartnerTest : public ::testing::TestWithParam<PartnerCase> {};

TEST_P(TwoShotPartnerTest, EveryLookUpTakesThePartnerTheMovesLeft) {
    Pub_ClientsProxy clients;
    auto me = std::make_shared<Pub_ClientVO>();
    me->isMe = true;
    me->roomUserHash = "me";
    clients.vo.list.push_back(me);
    for (const Event& e : GetParam().events) apply(clients, e);

    const auto partner = clients.partner();
    EXPECT_EQ(partner ? partner->roomUserHash : QString(), GetParam().partner);
    // The played key and the camera info take the same one rule.
    for (const QString hash : {"first", "partner", "peeper", "other", "me", ""}) {
        const bool expected = !GetParam().partner.isEmpty() && hash == GetParam().partner;
        EXPECT_EQ(clients.isPartner(hash), expected) << hash.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TwoShotPartnerTest,
    ::testing::Values(
        PartnerCase{"nobodyListed", {}, ""},
        // No move has named anyone yet: the first listed member of the partner's type.
        PartnerCase{"neverNamed", {listed("first"), listed("partner")}, "first"},
        PartnerCase{"neverNamedTheMoveNamesNobody",
                    {listed("first"), listed("partner"), premiumMove()},
                    "first"},
        PartnerCase{
            "neverNamedOtherTypeFirst", {listedOtherType("other"), listed("first")}, "first"},
        PartnerCase{
            "namedMove", {listed("first"), listed("partner"), movedWith("partner")}, "partner"},
        PartnerCase{"peeperListedFirst",
                    {listed("peeper"), listed("partner"), movedWith("partner")},
                    "partner"},
        // The upgrade to a premium two-shot goes on with the same partner.
        PartnerCase{"premiumMoveNamingNobody",
                    {listed("peeper"), listed("partner"), movedWith("partner"), premiumMove()},
                    "partner"},
        PartnerCase{"premiumMovesTwice",
                    {listed("peeper"), listed("partner"), movedWith("partner"), premiumMove(),
                     premiumMove()},
                    "partner"},
        PartnerCase{"partnerLeaves",
                    {listed("peeper"), listed("partner"), movedWith("partner"), leaves("partner")},
                    ""},
        PartnerCase{"partnerLeavesAfterThePremiumMove",
                    {listed("peeper"), listed("partner"), movedWith("partner"), premiumMove(),
                     leaves("partner")},
                    ""},
        PartnerCase{"premiumMoveAfterThePartnerLeft",
                    {listed("peeper"), listed("partner"), movedWith("partner"), leaves("partner"),
                     premiumMove()},
                    ""},
        PartnerCase{"peeperLeaves",
                    {listed("peeper"), listed("partner"), movedWith("partner"), leaves("peeper")},
                    "partner"},
        PartnerCase{
            "aLaterMoveNamesAnother",
            {listed("peeper"), listed("partner"), movedWith("partner"), movedWith("peeper")},
            "peeper"},
        PartnerCase{"namedNotListedYet", {listed("peeper"), movedWith("partner")}, ""},
        PartnerCase{"namedListedAfterTheMove",
                    {listed("peeper"), movedWith("partner"), listed("partner")},
                    "partner"},
        PartnerCase{"namedMemberOfTheOwnType",
                    {listed("peeper"), listedOtherType("other"), movedWith("other")},
                    ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The viewer's moves name it, never its performer: the performer stays the partner, as the
// first (and only) listed member of its type.
TEST(TwoShotPartnerViewerTest, ThePerformerIsThePartner) {
    Aud_ClientsProxy clients;
    auto me = std::make_shared<Aud_ClientVO>();
    me->isMe = true;
    me->memberType = 2;
    auto performer = std::make_shared<Aud_ClientVO>();
    performer->memberType = 1;
    performer->roomUserHash = "performer";
    clients.vo.list = {me, performer};
    EXPECT_EQ(clients.partner(), performer);
    EXPECT_TRUE(clients.isPartner("performer"));
    EXPECT_FALSE(clients.isPartner("another-viewer"));
}

}  // namespace
