#include "platform/rtmp/LocalConnection.h"

namespace rtmp {

void LocalConnection::connect() {
    NetConnection::connect(QString());
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_LocalConnection.cpp"
