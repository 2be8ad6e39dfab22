#include "platform/media/StreamPlayer.h"

#include "platform/media/AudioDecoder.h"
#include "platform/media/FlvVideoTag.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/VideoDecoder.h"
#include "platform/rtmp/NetStream.h"

namespace media {

namespace {

// Beyond these queues the decoder is behind; video waits for a key frame, audio drops.
constexpr int kMaxVideoInFlight = 8;
constexpr int kMaxAudioInFlight = 50;

}  // namespace

StreamPlayer::StreamPlayer(rtmp::NetStream& stream, QObject* parent)
    : QObject(parent),
      stream_(&stream),
      playback_(MediaBackend::instance().createAudioPlayback()),
      video_(new VideoDecoder),
      audio_(new AudioDecoder) {
    video_->moveToThread(&thread_);
    audio_->moveToThread(&thread_);
    connect(video_, &VideoDecoder::frameDecoded, &sink_, &VideoFrameSink::present);
    connect(audio_, &AudioDecoder::samplesDecoded, playback_.get(), &AudioPlayback::play);
    connect(&stream, &rtmp::NetStream::videoReceived, this, &StreamPlayer::onVideo);
    connect(&stream, &rtmp::NetStream::audioReceived, this, &StreamPlayer::onAudio);
    thread_.setObjectName(u"stream-decoder"_qs);
    thread_.start();
}

StreamPlayer::~StreamPlayer() {
    thread_.quit();
    thread_.wait();
    delete video_;
    delete audio_;
}

StreamPlayer* StreamPlayer::of(rtmp::NetStream* stream) {
    if (!stream) return nullptr;
    auto* player = stream->findChild<StreamPlayer*>(QString(), Qt::FindDirectChildrenOnly);
    return player ? player : new StreamPlayer(*stream, stream);
}

void StreamPlayer::receiveAudio(bool enabled) {
    audioEnabled_ = enabled;
    if (stream_) stream_->receiveAudio(enabled);
}

void StreamPlayer::receiveVideo(bool enabled) {
    videoEnabled_ = enabled;
    // Pictures resume from a key frame; inter frames after a pause would not decode.
    if (enabled) awaitingKeyFrame_ = true;
    if (stream_) stream_->receiveVideo(enabled);
}

// The destructor joins the codec thread before this object goes, so posting back is safe.
template <class Decoder>
void StreamPlayer::decodeOffThread(Decoder* decoder, int StreamPlayer::*inFlight,
                                   quint32 timestamp, const QByteArray& payload) {
    ++(this->*inFlight);
    QMetaObject::invokeMethod(
        decoder,
        [=, this] {
            const bool ok = decoder->decode(payload, timestamp);
            QMetaObject::invokeMethod(
                this,
                [this, inFlight, ok] {
                    --(this->*inFlight);
                    if (!ok) ++rejected_;
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void StreamPlayer::onVideo(quint32 timestamp, const QByteArray& payload) {
    if (!videoEnabled_) return;
    const auto tag = FlvVideoTag::decode(payload.left(5));
    const bool header = tag && tag->packetType == FlvVideoTag::SequenceHeader;
    const bool key = tag && tag->keyFrame && tag->packetType == FlvVideoTag::Nalu;
    if (!header) {
        if (videoInFlight_ >= kMaxVideoInFlight) awaitingKeyFrame_ = true;
        if (awaitingKeyFrame_ && !key) return;
        if (key) awaitingKeyFrame_ = false;
    }
    decodeOffThread(video_, &StreamPlayer::videoInFlight_, timestamp, payload);
}

void StreamPlayer::onAudio(quint32 timestamp, const QByteArray& payload) {
    if (!audioEnabled_ || audioInFlight_ >= kMaxAudioInFlight) return;
    decodeOffThread(audio_, &StreamPlayer::audioInFlight_, timestamp, payload);
}

}  // namespace media

#include "moc_StreamPlayer.cpp"
