#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>
#include <memory>

#include "platform/media/AudioPlayback.h"
#include "platform/media/VideoFrameSink.h"

namespace rtmp {
class NetStream;
}

namespace media {

class AudioDecoder;
class VideoDecoder;

// Decodes what a played stream receives: pictures to videoSink(), sound to the backend's
// audio playback at the app-wide volume. Decoding runs on a codec thread; results come back
// to the event thread. A decoder that falls behind skips to the next key frame.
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
    // Payloads the decoders refused as malformed or undecodable.
    qint64 rejectedPayloads() const { return rejected_; }

private:
    void onVideo(quint32 timestamp, const QByteArray& payload);
    void onAudio(quint32 timestamp, const QByteArray& payload);
    // Hands the payload to the decoder on its codec thread; inFlight counts it until the
    // outcome is back on this thread.
    template <class Decoder>
    void decodeOffThread(Decoder* decoder, int StreamPlayer::*inFlight, quint32 timestamp,
                         const QByteArray& payload);

    QPointer<rtmp::NetStream> stream_;
    VideoFrameSink sink_;
    std::unique_ptr<AudioPlayback> playback_;
    QThread thread_;
    VideoDecoder* video_;
    AudioDecoder* audio_;
    bool audioEnabled_ = true;
    bool videoEnabled_ = true;
    bool awaitingKeyFrame_ = false;
    int videoInFlight_ = 0;
    int audioInFlight_ = 0;
    qint64 rejected_ = 0;
};

}  // namespace media
