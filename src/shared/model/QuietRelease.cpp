/*
 * Each overload takes its object apart in a fixed order: listeners off first, then the client
 * cleared for a connection or shared object, then the close, and last a deferred delete. A null
 * pointer is left alone.
 */
#include "shared/model/QuietRelease.h"

#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "platform/rtmp/SharedObject.h"

namespace shared {

void QuietRelease::operator()(rtmp::NetConnection* connection) const {
    if (!connection) return;
    connection->disconnect();
    connection->setClient(nullptr);
    connection->close();
    connection->deleteLater();
}

void QuietRelease::operator()(rtmp::NetStream* stream) const {
    if (!stream) return;
    stream->disconnect();
    stream->close();
    stream->deleteLater();
}

void QuietRelease::operator()(rtmp::SharedObject* object) const {
    if (!object) return;
    object->disconnect();
    object->setClient(nullptr);
    object->close();
    object->deleteLater();
}

}  // namespace shared
