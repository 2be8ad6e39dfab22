#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>

#include "platform/rtmp/Command.h"
#include "platform/rtmp/MediaSink.h"
#include "platform/rtmp/Message.h"

namespace rtmp {

class MediaSource;
class NetConnection;

// A stream on a connection: created with createStream, then published or played. Calls made
// before the server has given the stream id wait for it; on a local, closed or missing
// connection they do nothing beyond keeping attached sources live. A closed stream publishes
// or plays again on a new server stream, so whoever listens to the object keeps listening.
// Destroying a stream closes it: the server stream is deleted whether or not close() ran.
class NetStream : public QObject, private MediaSink {
    Q_OBJECT
public:
    explicit NetStream(NetConnection* connection, QObject* parent = nullptr);
    ~NetStream() override;

    void publish(const QString& name, const QString& type = u"live"_qs);
    void play(const QString& name);
    // Sources are not owned and must outlive their attachment; nullptr detaches.
    void attachCamera(MediaSource* camera);
    void attachAudio(MediaSource* microphone);
    void receiveAudio(bool enabled);
    void receiveVideo(bool enabled);
    void close();
    quint32 streamId() const { return m_streamId; }

    // Called by the connection for messages on this stream; false when one is malformed.
    bool handleMessage(const Message& message);
    void handleCommand(const Command& command);

signals:
    void netStatus(const QVariantMap& info);
    void audioReceived(quint32 timestamp, const QByteArray& payload);
    void videoReceived(quint32 timestamp, const QByteArray& payload);
    void dataReceived(const QString& name, const QVariantList& args);

private:
    static constexpr quint32 kCommandChunkStream = 8;
    static constexpr quint32 kAudioChunkStream = 4;
    static constexpr quint32 kVideoChunkStream = 6;

    void onMediaFrame(const MediaFrame& frame) override;
    void whenCreated(std::function<void()> step);
    void sendStreamCommand(const QString& name, const QVariantList& args);
    static void deleteServerStream(NetConnection* connection, quint32 id);
    void attachSource(MediaSource*& slot, MediaSource* source);
    bool usable() const;
    void reopenIfClosed();

    QPointer<NetConnection> m_connection;
    quint32 m_streamId = 0;
    bool m_creating = false;
    bool m_publishing = false;
    bool m_closed = false;
    // Tells the answer to a createStream of an earlier opening from the current one.
    int m_opening = 0;
    QList<std::function<void()>> m_waiting;
    MediaSource* m_camera = nullptr;
    MediaSource* m_microphone = nullptr;
};

}  // namespace rtmp
