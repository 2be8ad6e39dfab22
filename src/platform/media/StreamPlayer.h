#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>

#include "platform/media/AudioPlayback.h"
#include "platform/media/PictureShape.h"
#include "platform/media/VideoFrameSink.h"

namespace rtmp {
class NetStream;
}

namespace runtime {
class Timer;
}

namespace media {

class AudioDecoder;
class VideoDecoder;

// Decodes what a played stream receives: pictures to videoSink(), sound to the backend's
// audio playback at the app-wide volume. Decoding runs on a codec thread; results come back
// to the event thread. A burst of pictures (a server's cached group for a late player, or a
// stalled network catching up) is decoded through and only its newest picture shown; a
// decoder that stays behind for longer than that skips to the next key frame.
class StreamPlayer : public QObject {
    Q_OBJECT
public:
    explicit StreamPlayer(rtmp::NetStream& stream, QObject* parent = nullptr);
    ~StreamPlayer() override;

    // The stream's one player, made on first use, so every view of the stream shares one
    // decode; it goes away with the stream. Null for no stream.
    static StreamPlayer* of(rtmp::NetStream* stream);

    VideoFrameSink& videoSink() { return sink_; }
    AudioPlayback& audioPlayback() { return *playback_; }
    // Tell the server and stop decoding locally, so nothing slips through meanwhile.
    void receiveAudio(bool enabled);
    void receiveVideo(bool enabled);
    // How the pictures posted from now on are made, so a view paints them unscaled: the newest
    // view's wish when several show one stream. The default keeps the stream's own size.
    void setPictureShape(const PictureShape& shape) { shape_ = shape; }
    // Payloads the decoders refused as malformed or undecodable.
    qint64 rejectedPayloads() const { return rejected_; }

private:
    void onVideo(quint32 timestamp, const QByteArray& payload);
    void onAudio(quint32 timestamp, const QByteArray& payload);
    void decodeVideo(quint32 timestamp, const QByteArray& payload);
    // Runs decode on the codec thread; inFlight counts it until the outcome is back on this
    // thread.
    template <class Decode>
    void decodeOffThread(QObject* decoder, int StreamPlayer::*inFlight, Decode decode);
    void decoded(int StreamPlayer::*inFlight, bool ok);

    QPointer<rtmp::NetStream> stream_;
    VideoFrameSink sink_;
    std::unique_ptr<AudioPlayback> playback_;
    QThread thread_;
    VideoDecoder* video_;
    AudioDecoder* audio_;
    bool audioEnabled_ = true;
    bool videoEnabled_ = true;
    bool awaitingKeyFrame_ = false;
    PictureShape shape_;
    int videoInFlight_ = 0;
    // Pictures posted to the codec thread and not yet begun there, and their bytes; the
    // picture that finds none behind it is shown.
    std::atomic<int> videoQueued_ = 0;
    std::atomic<qsizetype> videoQueuedBytes_ = 0;
    // Runs while more pictures are in flight than a steady stream holds.
    std::unique_ptr<runtime::Timer> behind_;
    int audioInFlight_ = 0;
    qint64 rejected_ = 0;
};

}  // namespace media
