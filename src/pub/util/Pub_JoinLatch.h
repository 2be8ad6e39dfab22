#pragma once

// The publisher's join latch: whether a confirmed start of waiting may start a join chain, and
// whether an earlier attempt must be ended first. One value, its rules in on().
//
// A join runs from the confirmation to the server's first start-wait notice. A failed web step
// (wait or connect info) or a duplicate login ends it before any connection, so the next
// confirmation simply starts again. A refused NG-word request only stalls it: the server may
// push the words all the same, and then the join goes on (add client, keep-alive, start wait)
// and a confirmation must not start a second one. A confirmation while stalled is taken, but
// the stalled attempt is ended (keep-alive stopped, connection closed) before the new one
// starts, so no late push of the old connection can carry it on.
class Pub_JoinLatch {
public:
    enum class State {
        Idle,     // no join: a confirmation starts one
        Running,  // confirmed, the NG words not yet received
        Stalled,  // the NG-word request was refused and no words came (yet)
        Joining,  // the NG words came: the join goes on to the start of waiting
        Waiting,  // the server's start-wait notice came; nothing starts again
    };
    enum class Event {
        Confirmed,        // the performer confirmed the start of waiting
        StepFailed,       // a web step of the join failed, or the login is a duplicate
        NgWordRefused,    // the server refused the NG-word request
        NgWordsReceived,  // the server pushed the NG words
        WaitingBegun,     // the server's start-wait notice
    };
    // What the sequencer does for the event.
    enum class Action {
        None,
        StartJoin,           // start the join chain
        EndStalledThenJoin,  // end the stalled attempt, then start the join chain
    };

    Action on(Event event);
    State state() const { return state_; }
    bool waitingBegun() const { return state_ == State::Waiting; }

private:
    State state_ = State::Idle;
};
