#pragma once

#include <QString>

// What the user and the other side have agreed to about the next video chat, with its rules in
// one place. A start of chat turns the camera and microphone on, so it is let in only for a
// partner the user agreed to: an invited user who accepted, or a caller whose call the user
// accepted. Each agreement lasts until its start comes or it ends without one.
class CallAgreement {
public:
    // The user invites user; an earlier invitation still unanswered is replaced. A call the
    // user has accepted stays agreed.
    void invite(const QString& user);
    // The invitation ends without a chat: the user gave it up, the server refused it, or its
    // answer never came. An invited user's acceptance ends with it.
    void endInvitation();
    // The invited user's answer. False when no invitation waits for one: such an answer is
    // nobody's and changes nothing.
    bool answerInvitation(bool accepted);

    // The user accepts caller's call, which takes the place of the user's own invitation.
    void acceptCall(const QString& caller);
    // The call of caller ends without a chat: the user refused it, or the caller gave up.
    void endCall(const QString& caller);
    // The server refused the user's answer to a call: no chat follows the acceptance.
    void endAcceptedCall();

    bool isInviting() const { return !invited_.isEmpty(); }
    // Whether a start naming partner is one the user agreed to.
    bool allowsStart(const QString& partner) const;
    // The chat with an agreed partner has started: nothing else is pending.
    void started();
    // The chat ended, or the connection is gone: nothing is agreed.
    void clear();

private:
    // The invited user, while the invitation waits for an answer.
    QString invited_;
    // The invited user who accepted; the server is to start the chat with them.
    QString acceptedInvitee_;
    // The caller whose call the user accepted; the server is to start the chat with them.
    QString acceptedCaller_;
};
