#pragma once

namespace rtmp {
class NetConnection;
class NetStream;
class SharedObject;
}  // namespace rtmp

namespace shared {

// Deleter of a session's connection, streams and shared object. Each is cut off from its
// listeners before it is closed, so dropping one raises nothing, and it is deleted on the next
// turn of the event loop, since it may be dropped from inside one of its own signals.
struct QuietRelease {
    void operator()(rtmp::NetConnection* connection) const;
    void operator()(rtmp::NetStream* stream) const;
    void operator()(rtmp::SharedObject* object) const;
};

}  // namespace shared
