/*
 * Runs RoomConnectionStatus::of over a table of status strings, one parameterised test per row,
 * and compares the kind and code it gives. The rows cover the connected status, failures with and
 * without an F code, and strings that are to be ignored.
 */
#include <gtest/gtest.h>

#include "room/model/RoomConnectionStatus.h"

namespace {

using room::RoomConnectionStatus;
using Kind = RoomConnectionStatus::Kind;

struct StatusCase {
    const char* status;
    Kind kind;
    const char* code;
};

class RoomConnectionStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RoomConnectionStatusTest, StatusCodeGivesItsOutcomeAndFCode) {
    const auto outcome = RoomConnectionStatus::of(GetParam().status);
    EXPECT_EQ(outcome.kind, GetParam().kind);
    EXPECT_EQ(outcome.code, GetParam().code);
    if (outcome.kind == Kind::Failed) {
        // A null QString compares equal to "", so the check above can't tell them apart. A failure
        // without an F code must still carry an empty, non-null code.
        EXPECT_FALSE(outcome.code.isNull());
    }
}

// The last rows are near misses: "closed" in lower case and a leading space both give Ignored, so
// matching is exact, with case and blanks counting.
INSTANTIATE_TEST_SUITE_P(
    Table, RoomConnectionStatusTest,
    ::testing::Values(StatusCase{"NetConnection.Connect.Success", Kind::Connected, ""},
                      StatusCase{"NetConnection.Connect.Failed", Kind::Failed, ""},
                      StatusCase{"NetConnection.Connect.Rejected", Kind::Failed, ""},
                      StatusCase{"NetConnection.Connect.Closed", Kind::Failed, ""},
                      StatusCase{"NetConnection.Call.BadVersion", Kind::Failed, "F01"},
                      StatusCase{"NetConnection.Call.Failed", Kind::Failed, "F02"},
                      StatusCase{"NetConnection.Call.Prohibited", Kind::Failed, "F03"},
                      StatusCase{"NetConnection.Connect.AppShutdown", Kind::Failed, "F04"},
                      StatusCase{"NetConnection.Connect.IdleTimeout", Kind::Failed, "F05"},
                      StatusCase{"NetConnection.Connect.InvalidApp", Kind::Failed, "F06"},
                      StatusCase{"NetConnection.Connect.NetworkChange", Kind::Failed, "F07"},
                      StatusCase{"NetConnection.Connect.closed", Kind::Ignored, ""},
                      StatusCase{" NetConnection.Call.Failed", Kind::Ignored, ""},
                      StatusCase{"NetStream.Play.Start", Kind::Ignored, ""},
                      StatusCase{"", Kind::Ignored, ""}));

}  // namespace
