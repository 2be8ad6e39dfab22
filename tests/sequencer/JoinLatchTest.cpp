/*
 * Feeds a new latch the events of one case and checks three things: the action returned for the
 * last event, the state left behind and whether waitingBegun() agrees with that state. The cases
 * run from a first confirmation through refusals and restarts to the waiting state, which takes no
 * further confirmation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pub/util/Pub_JoinLatch.h"

namespace {

using Event = Pub_JoinLatch::Event;
using State = Pub_JoinLatch::State;
using Action = Pub_JoinLatch::Action;

struct LatchCase {
    const char* label;
    std::vector<Event> events;  // all but the last lead up to it
    Action action;              // of the last event
    State state;                // after it
};

void PrintTo(const LatchCase& c, std::ostream* os) {
    *os << c.label;
}

class JoinLatchTest : public ::testing::TestWithParam<LatchCase> {};

TEST_P(JoinLatchTest, LastEventActsAndLeavesTheLatchAsListed) {
    Pub_JoinLatch latch;
    Action last = Action::None;
    // The action of an earlier event is overwritten, so {C, R, C} compares only
    // EndStalledThenJoin; the StartJoin and None on the way are covered by the shorter cases {C}
    // and {C, R}.
    for (Event event : GetParam().events) last = latch.on(event);
    EXPECT_EQ(last, GetParam().action);
    EXPECT_EQ(latch.state(), GetParam().state);
    // waitingBegun() has to be true in Waiting and false in the other states, so the cases that
    // end elsewhere check the flag as well.
    EXPECT_EQ(latch.waitingBegun(), GetParam().state == State::Waiting);
}

constexpr Event C = Event::Confirmed;
constexpr Event F = Event::StepFailed;
constexpr Event R = Event::NgWordRefused;
constexpr Event W = Event::NgWordsReceived;
constexpr Event B = Event::WaitingBegun;

// These labels hold spaces, which a test name may not, so no name generator is given: the tests
// are numbered and the label shows through PrintTo.
INSTANTIATE_TEST_SUITE_P(
    Events, JoinLatchTest,
    ::testing::Values(
        LatchCase{"first confirmation joins", {C}, Action::StartJoin, State::Running},
        LatchCase{"second while running is ignored", {C, C}, Action::None, State::Running},
        LatchCase{"after a failed step joins again", {C, F, C}, Action::StartJoin, State::Running},
        LatchCase{"refusal stalls", {C, R}, Action::None, State::Stalled},
        LatchCase{
            "while stalled ends it first", {C, R, C}, Action::EndStalledThenJoin, State::Running},
        LatchCase{
            "words after the refusal carry the join on", {C, R, W}, Action::None, State::Joining},
        LatchCase{"then a confirmation is ignored", {C, R, W, C}, Action::None, State::Joining},
        LatchCase{"words before the refusal carry the join on",
                  {C, W, R, C},
                  Action::None,
                  State::Joining},
        LatchCase{"a step failure does not end a connected join",
                  {C, R, F, C},
                  Action::EndStalledThenJoin,
                  State::Running},
        LatchCase{"the restarted join stalls on its own refusal",
                  {C, R, C, R},
                  Action::None,
                  State::Stalled},
        LatchCase{"waiting ends every join", {C, W, B, C}, Action::None, State::Waiting},
        LatchCase{
            "waiting stays after a late refusal", {C, W, B, R, F, C}, Action::None, State::Waiting},
        LatchCase{"a refusal without a join changes nothing",
                  {R, W, C},
                  Action::StartJoin,
                  State::Running}));

}  // namespace
