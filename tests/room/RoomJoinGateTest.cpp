#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "room/model/RoomJoinGate.h"

namespace {

using room::RoomJoinGate;
using V = RoomJoinGate::Verdict;

// Every remote call of both roles, by what it needs: the join's, the keep-alive's and the
// leave's need only the connection; every other one speaks as a member.
const QStringList kConnectionCalls{
    "requestOnlineClient", "requestFunctionalActivity", "requestNGWord",
    "requestAddClient",    "requestPublisherUpdate",    "requestAudienceUpdate",
    "requestEndChat",      "requestDelClient",          "requestOfflineClient"};
const QStringList kMemberCalls{"requestCameraInfo",    "requestStatusMic",
                               "requestStatusCamera",  "requestChangeImageQuality",
                               "requestSendPresent",   "requestPointInfo",
                               "requestStartChat",     "requestStartWait",
                               "requestPublishKey",    "requestPlayKey",
                               "requestOnlineComment", "requestAnswerChangeImageQuality",
                               "aCallNamedLater"};

struct GateCase {
    const char* label;
    // What happened to the gate, in order.
    std::function<void(RoomJoinGate&)> events;
    bool connected;
    V connectionCall;
    V memberCall;
};

class RoomJoinGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(RoomJoinGateTest, EachCallGoesOutAsTheJoinAndTheConnectionSay) {
    const GateCase& c = GetParam();
    RoomJoinGate gate;
    c.events(gate);
    for (const QString& call : kConnectionCalls) {
        EXPECT_EQ(gate.verdict(call, c.connected), c.connectionCall) << call.toStdString();
        EXPECT_TRUE(RoomJoinGate::needsOnlyTheConnection(call)) << call.toStdString();
    }
    for (const QString& call : kMemberCalls) {
        EXPECT_EQ(gate.verdict(call, c.connected), c.memberCall) << call.toStdString();
        EXPECT_FALSE(RoomJoinGate::needsOnlyTheConnection(call)) << call.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoomJoinGateTest,
    ::testing::Values(
        // The connect info is still on the way: a leave ends the session, nothing else goes.
        GateCase{"beforeAnyConnection", [](RoomJoinGate&) {}, false, V::Fail, V::KeepBack},
        GateCase{"connectedNotJoined", [](RoomJoinGate& g) { g.connecting(); }, true, V::Send,
                 V::KeepBack},
        GateCase{"joined",
                 [](RoomJoinGate& g) {
                     g.connecting();
                     g.ownRecordArrived();
                 },
                 true, V::Send, V::Send},
        // A lost connection of a member fails as before: the session ends on it anyway.
        GateCase{"joinedThenLost",
                 [](RoomJoinGate& g) {
                     g.connecting();
                     g.ownRecordArrived();
                 },
                 false, V::Fail, V::Fail},
        // A second own record (a repeated join after a synchronisation) changes nothing.
        GateCase{"joinedTwice",
                 [](RoomJoinGate& g) {
                     g.connecting();
                     g.ownRecordArrived();
                     g.ownRecordArrived();
                 },
                 true, V::Send, V::Send},
        GateCase{"newConnectionAfterJoining",
                 [](RoomJoinGate& g) {
                     g.connecting();
                     g.ownRecordArrived();
                     g.connecting();
                 },
                 true, V::Send, V::KeepBack},
        GateCase{"disconnectedAfterJoining",
                 [](RoomJoinGate& g) {
                     g.connecting();
                     g.ownRecordArrived();
                     g.disconnected();
                 },
                 false, V::Fail, V::KeepBack}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
