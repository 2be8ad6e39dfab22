#pragma once

namespace room {

// A proxy or mediator that holds what a room run opened (timers, connection, streams, shared
// object, popups). A new run releases the previous run's resources quietly: no notification
// may come out of it, or the old run would feed the new one.
class ReleasableResource {
public:
    virtual ~ReleasableResource() = default;
    // First phase, for every resource: stop timers, so that nothing ticks on a closing
    // connection.
    virtual void stopTimersQuietly() {}
    // Second phase, in the role's release order.
    virtual void releaseQuietly() {}
};

}  // namespace room
