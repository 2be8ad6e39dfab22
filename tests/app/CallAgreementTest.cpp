/*
 * Replays short stories of invitations and calls on a fresh CallAgreement and checks whom a chat
 * may then start with. Each story is a list of events; apply() turns an event into a call on the
 * agreement, and the test then asks about four users and the empty name. The stories show two
 * agreements that can stand side by side: one from the user's own invitation, which a newer
 * invitation replaces, and one from a call the user accepted.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/model/CallAgreement.h"
#include "support/QtPrinters.h"

namespace {

// One event of a call's story, from the user's side: b and d are users the user invites,
// c and e are callers.
struct Event {
    enum Kind {
        Invite,         // the user invites who
        EndInvitation,  // the user cancels; or the server refused it, or its answer never came
        InviteeAccepts,
        InviteeRefuses,
        AcceptCall,    // the user accepts who's call
        EndCall,       // the user refuses who's call, or who gave up
        AnswerFailed,  // the server refused the user's answer to a call
        Start,         // a start of chat naming who, taken when it is allowed
        Clear,         // the chat ended, or the connection went
    } kind;
    // Events that name nobody leave this empty, so a story can write {E::InviteeAccepts} alone.
    QString who{};
};

// The counter belongs to the caller and adds up over all events of one story.
void apply(CallAgreement& agreement, const Event& e, int& answersHeard) {
    switch (e.kind) {
        case Event::Invite:
            agreement.invite(e.who);
            break;
        case Event::EndInvitation:
            agreement.endInvitation();
            break;
        case Event::InviteeAccepts:
            // The returned bool adds 1 when an invitation was waiting for the answer and 0 when
            // none was. A refusal that was waited for counts just as an acceptance does.
            answersHeard += agreement.answerInvitation(true);
            break;
        case Event::InviteeRefuses:
            answersHeard += agreement.answerInvitation(false);
            break;
        case Event::AcceptCall:
            agreement.acceptCall(e.who);
            break;
        case Event::EndCall:
            agreement.endCall(e.who);
            break;
        case Event::AnswerFailed:
            agreement.endAcceptedCall();
            break;
        case Event::Start:
            // A start is confirmed only after it is allowed, so a start naming d while b is agreed
            // changes nothing and b can still start.
            if (agreement.allowsStart(e.who)) agreement.started();
            break;
        case Event::Clear:
            agreement.clear();
            break;
    }
}

TEST(CallAgreementTest, AStartIsAllowedOnlyForAPartnerTheUserAgreedTo) {
    using E = Event;
    // Order matters between the two kinds of agreement. Invite b, accept c's call, then b accepts:
    // accepting the call ended the waiting invitation, so b's answer counts 0 and only c can
    // start. Accept c's call, invite d, then d accepts: the invitation came later, so the answer
    // counts 1 and both c and d can start. Cancelling an invitation leaves an accepted call alone,
    // and another caller giving up does too.
    const struct {
        const char* story;
        std::vector<Event> events;
        QStringList startable;  // of b, c, d, e
        bool inviting;
        int answersHeard;  // the invited users' answers that counted
    } cases[] = {
        {"nothing asked", {}, {}, false, 0},
        {"an invitation waiting", {{E::Invite, "b"}}, {}, true, 0},
        {"an invitation accepted", {{E::Invite, "b"}, {E::InviteeAccepts}}, {"b"}, false, 1},
        {"an invitation refused", {{E::Invite, "b"}, {E::InviteeRefuses}}, {}, false, 1},
        {"an invitation that failed, then an acceptance",
         {{E::Invite, "b"}, {E::EndInvitation}, {E::InviteeAccepts}},
         {},
         false,
         0},
        {"an invitation accepted, then given up",
         {{E::Invite, "b"}, {E::InviteeAccepts}, {E::EndInvitation}},
         {},
         false,
         1},
        {"an answer nobody waited for", {{E::InviteeAccepts}}, {}, false, 0},
        {"a second invitation replaces the first",
         {{E::Invite, "b"}, {E::Invite, "d"}, {E::InviteeAccepts}},
         {"d"},
         false,
         1},
        {"a call accepted", {{E::AcceptCall, "c"}}, {"c"}, false, 0},
        {"a call refused", {{E::EndCall, "c"}}, {}, false, 0},
        {"a call accepted, then its caller gave up",
         {{E::AcceptCall, "c"}, {E::EndCall, "c"}},
         {},
         false,
         0},
        {"a call accepted, another caller gave up",
         {{E::AcceptCall, "c"}, {E::EndCall, "e"}},
         {"c"},
         false,
         0},
        {"a call accepted, the server refused the answer",
         {{E::AcceptCall, "c"}, {E::AnswerFailed}},
         {},
         false,
         0},
        {"inviting, a call accepted, then the invitee accepts",
         {{E::Invite, "b"}, {E::AcceptCall, "c"}, {E::InviteeAccepts}},
         {"c"},
         false,
         0},
        {"a call accepted, then a cancel",
         {{E::AcceptCall, "c"}, {E::EndInvitation}},
         {"c"},
         false,
         0},
        {"a call accepted, then a new invitation",
         {{E::AcceptCall, "c"}, {E::Invite, "d"}},
         {"c"},
         true,
         0},
        {"a call accepted, then a new invitation accepted",
         {{E::AcceptCall, "c"}, {E::Invite, "d"}, {E::InviteeAccepts}},
         {"c", "d"},
         false,
         1},
        {"an accepted invitation started",
         {{E::Invite, "b"}, {E::InviteeAccepts}, {E::Start, "b"}},
         {},
         false,
         1},
        {"a start naming another user leaves the agreement",
         {{E::Invite, "b"}, {E::InviteeAccepts}, {E::Start, "d"}},
         {"b"},
         false,
         1},
        {"a call accepted, then the connection went",
         {{E::AcceptCall, "c"}, {E::Clear}},
         {},
         false,
         0},
        {"an invitation waiting, then the chat ended",
         {{E::Invite, "b"}, {E::Clear}},
         {},
         false,
         0},
    };
    for (const auto& c : cases) {
        // Each story gets its own agreement and counter, so stories can be added or reordered
        // freely.
        CallAgreement agreement;
        int answersHeard = 0;
        for (const Event& e : c.events) apply(agreement, e, answersHeard);
        QStringList startable;
        // The users are asked in the order b, c, d, e, and the lists are compared with their
        // order, so a row must name its users in that order too.
        for (const QString user : {"b", "c", "d", "e"}) {
            if (agreement.allowsStart(user)) startable.append(user);
        }
        EXPECT_EQ(startable, c.startable) << c.story;
        EXPECT_EQ(agreement.isInviting(), c.inviting) << c.story;
        // The count tells apart stories that end with nobody to start with: a refused invitation
        // was heard and gives 1, an answer nobody waited for gives 0.
        EXPECT_EQ(answersHeard, c.answersHeard) << c.story;
        // An agreement that holds nobody must not match a start that names nobody, so the empty
        // name is refused in every story.
        EXPECT_FALSE(agreement.allowsStart("")) << c.story;
    }
}

}  // namespace
