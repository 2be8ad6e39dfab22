/*
 * Holds the agreements as three hashes, where an empty one means that nothing is agreed. An
 * accepted invitation moves from invited_ to acceptedInvitee_, and only the two accepted hashes
 * let a start in.
 */
#include "app/model/CallAgreement.h"

#include <utility>

void CallAgreement::invite(const QString& user) {
    invited_ = user;
    acceptedInvitee_.clear();
}

void CallAgreement::endInvitation() {
    invited_.clear();
    acceptedInvitee_.clear();
}

bool CallAgreement::answerInvitation(bool accepted) {
    if (invited_.isEmpty()) return false;
    // Emptied whatever the answer is, so a second answer to the same invitation finds none
    // waiting.
    const QString invited = std::exchange(invited_, QString());
    if (accepted) acceptedInvitee_ = invited;
    return true;
}

void CallAgreement::acceptCall(const QString& caller) {
    acceptedCaller_ = caller;
    invited_.clear();
}

void CallAgreement::endCall(const QString& caller) {
    if (caller == acceptedCaller_) acceptedCaller_.clear();
}

void CallAgreement::endAcceptedCall() {
    acceptedCaller_.clear();
}

bool CallAgreement::allowsStart(const QString& partner) const {
    // Without the empty check, an empty partner would match an agreement that is not set.
    return !partner.isEmpty() && (partner == acceptedInvitee_ || partner == acceptedCaller_);
}

void CallAgreement::started() {
    clear();
}

void CallAgreement::clear() {
    invited_.clear();
    acceptedInvitee_.clear();
    acceptedCaller_.clear();
}
