#include "pub/util/Pub_JoinLatch.h"

using State = Pub_JoinLatch::State;
using Event = Pub_JoinLatch::Event;
using Action = Pub_JoinLatch::Action;

Action Pub_JoinLatch::on(Event event) {
    if (state_ == State::Waiting) return Action::None;
    switch (event) {
        case Event::Confirmed:
            if (state_ == State::Idle || state_ == State::Stalled) {
                const Action action =
                    state_ == State::Stalled ? Action::EndStalledThenJoin : Action::StartJoin;
                state_ = State::Running;
                return action;
            }
            return Action::None;
        case Event::StepFailed:
            // Only a chain that has not connected yet fails a web step.
            if (state_ == State::Running) state_ = State::Idle;
            return Action::None;
        case Event::NgWordRefused:
            // Words that came before the refusal carry the join on all the same.
            if (state_ == State::Running) state_ = State::Stalled;
            return Action::None;
        case Event::NgWordsReceived:
            if (state_ == State::Running || state_ == State::Stalled) state_ = State::Joining;
            return Action::None;
        case Event::WaitingBegun:
            state_ = State::Waiting;
            return Action::None;
    }
    return Action::None;
}
