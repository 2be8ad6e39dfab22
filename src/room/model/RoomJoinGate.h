#pragma once

#include <QString>

namespace room {

// Whether the run's own member is in the room on the current connection, and so which remote
// calls may go out now. Every room call of both roles passes here; the rules, in one place:
//
// - Joined once the own add-client record has come (by the connection's push or by the
//   broadcast channel), until the connection is replaced or closed.
// - The calls that make the join, the keep-alive and the calls that leave need only the
//   connection. Without it they fail as a lost connection would: a leave before the room is
//   open ends the session, as the viewer or performer asked.
// - Every other call speaks as a member of the room and goes out only once joined. Before then
//   it is kept back: neither sent nor failed. A control, a popup or a device event (a turn, a
//   resize, a camera or microphone change, a quality or direction pick) can make such a call
//   at any time; what it would tell stays applied locally (the picture turned, the camera
//   geometry in the own record, the device state), and the session's own steps after joining
//   tell the room (the performer's camera info on waiting, the viewer's default turn and
//   microphone on its move into the two-shot).
// - A member call once joined finds the connection down: it fails as a lost connection.
class RoomJoinGate {
public:
    enum class Verdict { Send, KeepBack, Fail };

    // A new connection is being made: its own record is still to come.
    void connecting() { joined_ = false; }
    void ownRecordArrived() { joined_ = true; }
    void disconnected() { joined_ = false; }
    bool joined() const { return joined_; }

    Verdict verdict(const QString& call, bool connected) const;
    // The remote calls that need no joined member: those of the join, the keep-alive and the
    // leave. Any other name, one added later included, waits for the join.
    static bool needsOnlyTheConnection(const QString& call);

private:
    bool joined_ = false;
};

}  // namespace room
