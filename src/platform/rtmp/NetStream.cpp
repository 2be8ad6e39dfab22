/*
 * Carries one published or played stream over a NetConnection. The first publish, play or receive
 * call requests a server stream; steps wait in m_waiting until its id arrives, then run in order.
 * Frames from attached sources are forwarded only between the server's publish start and its end,
 * and incoming messages become signals. After close(), publish() or play() starts a new opening
 * with a fresh id, and m_opening keeps late answers to the old request apart.
 */
#include "platform/rtmp/NetStream.h"

#include "platform/rtmp/AmfValue.h"
#include "platform/rtmp/CommandCodec.h"
#include "platform/rtmp/MediaSource.h"
#include "platform/rtmp/MessageType.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/runtime/StartMarks.h"

namespace rtmp {

NetStream::NetStream(NetConnection* connection, QObject* parent)
    : QObject(parent), m_connection(connection) {}

// Dropped without a close, the stream is closed here: its server stream is deleted rather
// than left on the server until the connection ends.
NetStream::~NetStream() {
    close();
    attachSource(m_camera, nullptr);
    attachSource(m_microphone, nullptr);
    if (m_connection && m_streamId != 0) m_connection->detachStream(m_streamId);
}

// A local connection also counts as connected, so it has to be excluded separately. The weak
// pointer turns null if the connection is destroyed first.
bool NetStream::usable() const {
    return !m_closed && m_connection && m_connection->connected() && !m_connection->isLocal();
}

// The first step asks the server for a stream; later ones queue until its id arrives.
void NetStream::whenCreated(std::function<void()> step) {
    // Steps are discarded here, not kept for a later connect.
    if (!usable()) return;
    if (m_streamId != 0) {
        step();
        return;
    }
    m_waiting.append(std::move(step));
    // One request serves all waiting steps: publish() followed by receiveAudio() sends a single
    // createStream and queues two steps.
    if (m_creating) return;
    m_creating = true;
    QPointer<NetStream> self(this);
    QPointer<NetConnection> connection(m_connection);
    Responder responder;
    // The opening is copied at request time. If opening 0 asks, then close() and play() raise it
    // to 1, the late answer still carries 0 and its stream is deleted.
    responder.result = [self, connection, opening = m_opening](const QVariantList& args) {
        const double id = args.value(0).toDouble();
        // A missing or non-numeric id converts to 0 and is ignored too.
        if (id < 1 || id > 0xFFFFFF) return;
        // Closed (and maybe opened anew) or destroyed before the server answered: the stream
        // it made belongs to nobody and would stay on the server until the connection ends.
        if (!self || self->m_closed || self->m_opening != opening) {
            deleteServerStream(connection, quint32(id));
            return;
        }
        self->m_streamId = quint32(id);
        self->m_connection->attachStream(self->m_streamId, self);
        // The queue is emptied before it runs, and the id is already set, so calls made from
        // within a step run at once. The steps hold a raw this, hence the check before each one.
        const auto steps = std::exchange(self->m_waiting, {});
        for (const auto& waiting : steps) {
            if (self) waiting();
        }
    };
    m_connection->sendCommand(0, NetConnection::kCommandChunkStream,
                              Command{u"createStream"_qs, 0, amf::null(), {}}, responder);
}

void NetStream::sendStreamCommand(const QString& name, const QVariantList& args) {
    // Checked again because an earlier step, or a handler it reached, may have closed the stream
    // since this one was queued.
    if (!usable()) return;
    m_connection->sendCommand(m_streamId, kCommandChunkStream, Command{name, 0, amf::null(), args});
}

// Static, so that it works when the stream object is already gone. The command travels on stream 0
// and names its target as an argument.
void NetStream::deleteServerStream(NetConnection* connection, quint32 id) {
    if (!connection || !connection->connected() || connection->isLocal()) return;
    connection->sendCommand(0, NetConnection::kCommandChunkStream,
                            Command{u"deleteStream"_qs, 0, amf::null(), {id}});
}

// Clearing m_creating lets the new opening send its own request even if the old one is still
// unanswered.
void NetStream::reopenIfClosed() {
    if (!m_closed) return;
    m_closed = false;
    m_streamId = 0;
    m_creating = false;
    ++m_opening;
}

void NetStream::publish(const QString& name, const QString& type) {
    reopenIfClosed();
    whenCreated([this, name, type] { sendStreamCommand(u"publish"_qs, {name, type}); });
}

void NetStream::play(const QString& name) {
    reopenIfClosed();
    whenCreated([this, name] {
        runtime::StartMarks::mark("play-request");
        sendStreamCommand(u"play"_qs, {name});
    });
}

// Unlike publish() and play(), this does not reopen a closed stream; there it has no effect.
void NetStream::receiveAudio(bool enabled) {
    whenCreated([this, enabled] { sendStreamCommand(u"receiveAudio"_qs, {enabled}); });
}

void NetStream::receiveVideo(bool enabled) {
    whenCreated([this, enabled] { sendStreamCommand(u"receiveVideo"_qs, {enabled}); });
}

// The early return keeps a source from being added again to the slot it already fills.
void NetStream::attachSource(MediaSource*& slot, MediaSource* source) {
    if (slot == source) return;
    if (slot) slot->removeSink(this);
    slot = source;
    if (slot) slot->addSink(this);
}

void NetStream::attachCamera(MediaSource* camera) {
    attachSource(m_camera, camera);
}

void NetStream::attachAudio(MediaSource* microphone) {
    attachSource(m_microphone, microphone);
}

void NetStream::close() {
    if (m_closed) return;
    // The commands must go out before m_closed is set, since usable() refuses them afterwards. If
    // the id has not arrived yet, the createStream answer handler deletes the stream instead.
    if (usable() && m_streamId != 0) {
        sendStreamCommand(u"closeStream"_qs, {});
        deleteServerStream(m_connection, m_streamId);
    }
    m_closed = true;
    m_publishing = false;
    m_waiting.clear();
    attachSource(m_camera, nullptr);
    attachSource(m_microphone, nullptr);
    if (m_connection && m_streamId != 0) m_connection->detachStream(m_streamId);
}

void NetStream::onMediaFrame(const MediaFrame& frame) {
    if (!m_publishing || !usable()) return;
    const bool audio = frame.kind == MediaFrame::Kind::Audio;
    m_connection->sendMessage(Message{audio ? kAudioChunkStream : kVideoChunkStream,
                                      audio ? MessageType::Audio : MessageType::Video,
                                      frame.timestamp, m_streamId, frame.payload});
}

// False makes the connection fail, so it is kept for data that cannot be decoded. Messages that
// arrive after close() and types not handled here count as accepted.
bool NetStream::handleMessage(const Message& message) {
    if (m_closed) return true;
    switch (message.typeId) {
        case MessageType::Audio:
            emit audioReceived(message.timestamp, message.payload);
            break;
        case MessageType::Video:
            emit videoReceived(message.timestamp, message.payload);
            break;
        case MessageType::DataAmf0:
        case MessageType::DataAmf3: {
            QString name;
            QVariantList args;
            QString error;
            if (!CommandCodec::decodeData(message, name, args, error)) return false;
            emit dataReceived(name, args);
            break;
        }
        default:
            break;
    }
    return true;
}

void NetStream::handleCommand(const Command& command) {
    if (m_closed || command.name != u"onStatus"_qs) return;
    QVariantMap info;
    for (const QVariant& arg : command.args) {
        if (arg.metaType().id() == QMetaType::QVariantMap) {
            info = arg.toMap();
            break;
        }
    }
    const QString code = info.value(u"code"_qs).toString();
    if (code == u"NetStream.Publish.Start"_qs) {
        // Set before the resync calls: a source that answers at once would otherwise have its
        // headers dropped by onMediaFrame.
        m_publishing = true;
        // Frames sent before the start were dropped, the codec headers among them.
        if (m_camera) m_camera->resync(this);
        if (m_microphone) m_microphone->resync(this);
    }
    if (code == u"NetStream.Unpublish.Success"_qs) m_publishing = false;
    // Emitted last, so handlers see the updated publishing state and no member is touched after
    // they run.
    emit netStatus(info);
}

}  // namespace rtmp

// Compiled here rather than in the library-wide moc unit, which also holds other layers.
#include "moc_NetStream.cpp"
