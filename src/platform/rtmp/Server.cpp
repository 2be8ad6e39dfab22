/*
 * Accepts RTMP clients and passes data between them. Each socket becomes a ServerConnection whose
 * signals feed the handlers here: stream commands decide who publishes and who plays a name, media
 * messages follow those tables from publisher to players, and shared-object messages change a
 * stored state and fan out to its subscribers. The tables refer to connections through QPointer,
 * and a closed connection is taken out of the connection, subscriber, publisher and player tables
 * before its deletion is scheduled. Stream ids have meaning only within one connection, so a
 * stream is identified by connection and id together.
 */
#include "platform/rtmp/Server.h"

#include <QTcpSocket>

#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/StatusInfo.h"

namespace rtmp {

namespace {

// Counts accepted sockets from the moment they arrive, so clients that have not yet completed
// their connect command use up places too.
constexpr qsizetype kMaxConnections = 256;
constexpr qsizetype kMaxSharedObjects = 256;

}  // namespace

Server::Server(QObject* parent) : QObject(parent) {
    QObject::connect(&m_listener, &QTcpServer::newConnection, this, &Server::onNewConnection);
}

// With port 0 the system picks a free port, and port() reports the chosen one once this has
// succeeded. False means the listener could not bind.
bool Server::listen(const QHostAddress& address, quint16 port) {
    return m_listener.listen(address, port);
}

void Server::setConnectHandler(ServerConnection::ConnectHandler handler) {
    m_connectHandler = std::move(handler);
}

QList<ServerConnection*> Server::connections() const {
    QList<ServerConnection*> out;
    for (const auto& connection : m_connections) {
        // m_connections also holds clients that are still in the handshake or waiting for their
        // connect command; they are left out here until isConnected() turns true.
        if (connection && connection->isConnected()) out.append(connection);
    }
    return out;
}

void Server::onNewConnection() {
    // One newConnection signal can stand for several waiting sockets, so the queue is drained
    // until nextPendingConnection() returns null.
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        // Over the limit the socket is dropped at once, without a handshake or an RTMP error. The
        // loop goes on, so the remaining pending sockets are taken off the queue as well.
        if (m_connections.size() >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new ServerConnection(socket, this);
        // The handler has to be in place before the client's connect command is processed, because
        // a connection without a handler accepts every client.
        connection->setConnectHandler(m_connectHandler);
        m_connections.append(connection);
        QObject::connect(connection, &ServerConnection::connected, this,
                         [this, connection] { emit clientConnected(connection); });
        QObject::connect(connection, &ServerConnection::closed, this,
                         [this, connection] { forget(connection); });
        QObject::connect(connection, &ServerConnection::streamCommand, this,
                         [this, connection](quint32 id, const Command& command) {
                             onStreamCommand(connection, id, command);
                         });
        QObject::connect(
            connection, &ServerConnection::streamMessage, this,
            [this, connection](const Message& message) { onStreamMessage(connection, message); });
        QObject::connect(connection, &ServerConnection::sharedObjectMessage, this,
                         [this, connection](const SharedObjectMessage& message) {
                             onSharedObject(connection, message);
                         });
    }
}

// Runs from the connection's closed signal. A reference left in m_publishers would keep the name
// taken, and later publish commands for it would be refused with BadName.
void Server::forget(ServerConnection* connection) {
    m_connections.removeAll(connection);
    for (auto& state : m_shared) state.subscribers.removeAll(connection);
    for (auto it = m_publishers.begin(); it != m_publishers.end();) {
        // erase() returns the following element, so the iterator advances exactly once whether or
        // not the entry is removed.
        it = it->connection == connection ? m_publishers.erase(it) : std::next(it);
    }
    for (auto& players : m_players) {
        players.removeIf(
            [connection](const StreamRef& ref) { return ref.connection == connection; });
    }
    // Deletion is deferred because the connection is still inside finish(), emitting the signal
    // that led here.
    connection->deleteLater();
}

// Ends one stream's part as publisher and as player while its connection stays open. Other streams
// of the same connection are kept, since StreamRef equality compares both the connection and the
// id.
void Server::forgetStream(ServerConnection* connection, quint32 streamId) {
    const StreamRef ref{connection, streamId};
    for (auto it = m_publishers.begin(); it != m_publishers.end();) {
        if (*it == ref) {
            // Must come before the erase, as the name is read from the iterator. The cache entry
            // itself stays in m_caches until the name is published again.
            m_caches[it.key()].dropFrames();
            it = m_publishers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& players : m_players) players.removeAll(ref);
}

void Server::onStreamCommand(ServerConnection* from, quint32 streamId, const Command& command) {
    // For publish and play the first argument is the stream name. A missing argument gives an
    // empty string, which both commands refuse.
    const QString name = command.args.value(0).toString();
    const StreamRef ref{from, streamId};
    if (command.name == u"publish"_qs) {
        // A name has one publisher at a time. A second publish of a taken name is refused even
        // when it comes from the stream that already holds it.
        if (name.isEmpty() || m_publishers.contains(name)) {
            from->sendStatus(streamId, statusInfo(u"NetStream.Publish.BadName"_qs, u"error"_qs));
            return;
        }
        m_publishers.insert(name, ref);
        // Removes what an earlier publisher of this name left behind, so a late player is not
        // handed old messages mixed with the new stream.
        m_caches.remove(name);
        from->sendStatus(streamId, statusInfo(u"NetStream.Publish.Start"_qs, u"status"_qs));
    } else if (command.name == u"play"_qs) {
        // With m_playWaits set only an empty name fails. Otherwise the name must have a publisher
        // at this moment. A waiting player needs no later step: it sits in m_players and is found
        // when the first media message arrives.
        if (name.isEmpty() || (!m_playWaits && !m_publishers.contains(name))) {
            from->sendStatus(streamId,
                             statusInfo(u"NetStream.Play.StreamNotFound"_qs, u"error"_qs));
            return;
        }
        // A stream plays one name at a time: a second play takes the place of the first.
        for (auto& players : m_players) players.removeAll(ref);
        m_players[name].append(ref);
        from->sendStatus(streamId, statusInfo(u"NetStream.Play.Start"_qs, u"status"_qs));
        // The cached messages follow the Start status and carry the publisher's stream id, so each
        // copy is readdressed to the player's own stream before it is sent.
        for (Message cached : m_caches.value(name).forLatePlayer()) {
            cached.streamId = streamId;
            from->sendMessage(cached);
        }
    } else if (command.name == u"closeStream"_qs || command.name == u"deleteStream"_qs) {
        forgetStream(from, streamId);
    }
}

// Relays audio, video and data messages; other types are dropped. If a publisher sends on its
// stream 1 and a player listens on its stream 2, the player receives the same payload with stream
// id 2.
void Server::onStreamMessage(ServerConnection* from, const Message& message) {
    const quint8 type = message.typeId;
    if (type != MessageType::Audio && type != MessageType::Video && type != MessageType::DataAmf0 &&
        type != MessageType::DataAmf3) {
        return;
    }
    const StreamRef source{from, message.streamId};
    // This looks up a key by value, and an unknown source yields an empty string. That is
    // unambiguous because publish refuses empty names, so media from a stream that publishes
    // nothing stops here.
    const QString name = m_publishers.key(source);
    if (name.isEmpty()) return;
    m_caches[name].take(message);
    // value() returns a copy of the list, so a change to m_players while messages are being sent
    // does not disturb this loop.
    for (const StreamRef& player : m_players.value(name)) {
        if (!player.connection) continue;
        Message copy = message;
        copy.streamId = player.streamId;
        player.connection->sendMessage(copy);
    }
}

// Sends one message with the object's current version, so callers must change the data and raise
// the version first. An unknown object name creates an empty entry at version 0.
void Server::sendToSubscribers(const QString& object, const QList<SharedObjectEvent>& events,
                               ServerConnection* except) {
    const SharedState& state = m_shared[object];
    const SharedObjectMessage message{object, state.version, false, events};
    for (const auto& subscriber : state.subscribers) {
        if (subscriber && subscriber != except) subscriber->sendSharedObject(message);
    }
}

// The first value set on a new object raises its version from 0 to 1, and subscribers get a Change
// carrying version 1. Setting an equal value again still raises the version and notifies them.
void Server::setSharedValue(const QString& object, const QString& key, const QVariant& value) {
    SharedState& state = m_shared[object];
    state.data.insert(key, value);
    ++state.version;
    sendToSubscribers(object, {SharedObjectEvent{SharedObjectEvent::Change, key, value, {}}});
}

void Server::broadcast(const QString& object, const QString& handler, const QVariantList& args) {
    sendToSubscribers(object,
                      {SharedObjectEvent{SharedObjectEvent::SendMessage, handler, {}, args}});
}

void Server::onSharedObject(ServerConnection* from, const SharedObjectMessage& message) {
    // With the table full, objects that already exist are still served; only a message that names
    // a new one is ignored, and its sender gets no reply.
    if (!m_shared.contains(message.name) && m_shared.size() >= kMaxSharedObjects) return;
    SharedState& state = m_shared[message.name];
    for (const SharedObjectEvent& event : message.events) {
        switch (event.type) {
            case SharedObjectEvent::Use: {
                // A repeated Use does not subscribe the client twice, but it does send the full
                // state again.
                if (!state.subscribers.contains(from)) state.subscribers.append(from);
                // Clear comes before the values so that the client drops what it held and rebuilds
                // from the list. With two stored keys the reply holds four events: UseSuccess,
                // Clear and two Changes.
                QList<SharedObjectEvent> reply{{SharedObjectEvent::UseSuccess, {}, {}, {}},
                                               {SharedObjectEvent::Clear, {}, {}, {}}};
                for (auto it = state.data.cbegin(); it != state.data.cend(); ++it) {
                    reply.append({SharedObjectEvent::Change, it.key(), it.value(), {}});
                }
                from->sendSharedObject({message.name, state.version, false, reply});
                break;
            }
            case SharedObjectEvent::Release:
                state.subscribers.removeAll(from);
                break;
            case SharedObjectEvent::RequestChange:
                state.data.insert(event.name, event.value);
                ++state.version;
                // The requester gets Success with the name alone, while the other subscribers get
                // Change with the value; passing `from` as the exception keeps the two apart. Two
                // requests in one message raise the version twice and are answered separately.
                from->sendSharedObject({message.name,
                                        state.version,
                                        false,
                                        {{SharedObjectEvent::Success, event.name, {}, {}}}});
                sendToSubscribers(message.name,
                                  {{SharedObjectEvent::Change, event.name, event.value, {}}}, from);
                break;
            case SharedObjectEvent::SendMessage:
                // Only subscribers may broadcast. No exception is passed, so the sender receives
                // its own message back.
                if (state.subscribers.contains(from)) {
                    sendToSubscribers(message.name, {event});
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_Server.cpp"
