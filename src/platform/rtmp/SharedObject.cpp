/*
 * Keeps a local copy of a shared object's data in step with the server. Requests leave through
 * sendEvents() as messages on the attached NetConnection, and the server's messages come back
 * through handleMessage(), which updates the copy, calls the client for broadcasts and reports the
 * collected changes in one signal. The object must be attached to a connected, non-local
 * connection, and requests made without one are dropped. The connection is held through a
 * QPointer, so it may be destroyed first.
 */
#include "platform/rtmp/SharedObject.h"

#include "platform/rtmp/CallClient.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/SharedObjectCodec.h"

namespace rtmp {

namespace {

constexpr quint32 kSharedObjectChunkStream = 5;

// One record of the sync list. The name stays empty for "clear", which concerns the whole object.
QVariantMap change(const QString& code, const QString& name = {}) {
    return {{u"code"_qs, code}, {u"name"_qs, name}};
}

}  // namespace

SharedObject::SharedObject(const QString& name, bool persistent, QObject* parent)
    : QObject(parent), m_name(name), m_persistent(persistent) {}

SharedObject::~SharedObject() {
    // Unregisters the object so that the connection does not go on delivering messages to it. The
    // pointer is null when the connection was destroyed earlier or close() has already run.
    if (m_connection) m_connection->detachSharedObject(m_name);
}

bool SharedObject::connect(NetConnection* connection) {
    if (!connection || !connection->connected() || connection->isLocal()) return false;
    // Connecting again first releases the object on its present connection, even when that is the
    // same one.
    if (m_connection) close();
    m_connection = connection;
    // Attached before Use is sent, so the object is already registered when the server's answer
    // comes in.
    m_connection->attachSharedObject(m_name, this);
    sendEvents({SharedObjectEvent{SharedObjectEvent::Use, {}, {}, {}}});
    return true;
}

bool SharedObject::isConnected() const {
    return m_connection && m_connection->connected();
}

void SharedObject::close() {
    if (!m_connection) return;
    // Release must go out while m_connection is still set, since sendEvents() uses it. The data
    // and version received so far are kept after closing.
    sendEvents({SharedObjectEvent{SharedObjectEvent::Release, {}, {}, {}}});
    m_connection->detachSharedObject(m_name);
    m_connection = nullptr;
}

// Only sends the request; m_data is not touched here, as its values are written when Change events
// arrive.
void SharedObject::setValue(const QString& key, const QVariant& value) {
    sendEvents({SharedObjectEvent{SharedObjectEvent::RequestChange, key, value, {}}});
}

void SharedObject::send(const QString& handler, const QVariantList& args) {
    sendEvents({SharedObjectEvent{SharedObjectEvent::SendMessage, handler, {}, args}});
}

void SharedObject::sendEvents(const QList<SharedObjectEvent>& events) {
    if (!m_connection || !m_connection->connected()) return;
    const SharedObjectMessage message{m_name, m_version, m_persistent, events};
    // The AMF3 message type and the `true` passed to the encoder belong together: that type makes
    // the decoder expect the leading format byte which the encoder writes for AMF3.
    m_connection->sendMessage(Message{kSharedObjectChunkStream, MessageType::SharedObjectAmf3, 0, 0,
                                      SharedObjectCodec::encode(message, true)});
}

void SharedObject::handleMessage(const SharedObjectMessage& message) {
    if (!m_connection) return;
    // The server's version is taken over and sent back in the header of later requests.
    m_version = message.version;
    QVariantList changes;
    // A handler run by dispatch() may delete this object. The guard notices that, and the method
    // leaves without touching any member or emitting sync.
    QPointer<SharedObject> self(this);
    for (const SharedObjectEvent& event : message.events) {
        if (event.type == SharedObjectEvent::SendMessage) {
            dispatch(event);
            if (!self) return;
            continue;
        }
        applyEvent(event, changes);
    }
    // A reply with UseSuccess, Clear and two Changes gives one sync with three records, as
    // UseSuccess adds none. A message holding only broadcasts raises no sync.
    if (!changes.isEmpty()) emit sync(changes);
}

void SharedObject::applyEvent(const SharedObjectEvent& event, QVariantList& changes) {
    switch (event.type) {
        case SharedObjectEvent::Clear:
            m_data.clear();
            changes.append(change(u"clear"_qs));
            break;
        case SharedObjectEvent::Change:
            m_data.insert(event.name, event.value);
            changes.append(change(u"change"_qs, event.name));
            break;
        case SharedObjectEvent::Success:
            // Success carries a name without a value, so it adds a record and leaves m_data alone.
            changes.append(change(u"success"_qs, event.name));
            break;
        case SharedObjectEvent::Remove:
            m_data.remove(event.name);
            changes.append(change(u"delete"_qs, event.name));
            break;
        case SharedObjectEvent::Status: {
            const QVariantList& args = event.args;
            // The first argument is the code and the second the level; a missing one becomes an
            // empty string. Status is reported at once and adds nothing to the sync list.
            emit netStatus(
                {{u"code"_qs, args.value(0).toString()}, {u"level"_qs, args.value(1).toString()}});
            break;
        }
        default:
            break;
    }
}

void SharedObject::dispatch(const SharedObjectEvent& event) {
    // The method is looked up before the call, so a missing client and an unknown handler name
    // both end in asyncError.
    if (m_client && m_client->hasMethod(event.name)) {
        m_client->invoke(event.name, event.args);
        return;
    }
    emit asyncError(u"SharedObject was unable to invoke callback %1"_qs.arg(event.name));
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_SharedObject.cpp"
