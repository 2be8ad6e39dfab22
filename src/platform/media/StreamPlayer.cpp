#include "platform/media/StreamPlayer.h"

#include "platform/media/AudioDecoder.h"
#include "platform/media/FlvVideoTag.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/VideoDecoder.h"
#include "platform/rtmp/NetStream.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerFactory.h"

namespace media {

namespace {

// More pictures in flight than this, for longer than kBehindLimitMs, and the decoder is
// behind: video waits for a key frame. A burst that is decoded through sooner is not.
constexpr int kSteadyVideoInFlight = 8;
constexpr int kBehindLimitMs = 500;
// Beyond this nothing more is queued and video waits for a key frame: what a hostile server
// may queue here.
constexpr qsizetype kMaxVideoQueuedBytes = 32 * 1024 * 1024;
// Beyond this queue sound is dropped.
constexpr int kMaxAudioInFlight = 50;

}  // namespace

StreamPlayer::StreamPlayer(rtmp::NetStream& stream, QObject* parent)
    : QObject(parent),
      stream_(&stream),
      playback_(MediaBackend::instance().createAudioPlayback()),
      video_(new VideoDecoder),
      audio_(new AudioDecoder),
      behind_(runtime::RuntimeServices::timers().createTimer()) {
    behind_->setOnFired([this] { awaitingKeyFrame_ = true; });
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
template <class Decode>
void StreamPlayer::decodeOffThread(QObject* decoder, int StreamPlayer::*inFlight, Decode decode) {
    ++(this->*inFlight);
    QMetaObject::invokeMethod(
        decoder,
        [=, this] {
            const bool ok = decode();
            QMetaObject::invokeMethod(
                this, [this, inFlight, ok] { decoded(inFlight, ok); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void StreamPlayer::decoded(int StreamPlayer::*inFlight, bool ok) {
    --(this->*inFlight);
    if (!ok) ++rejected_;
    if (videoInFlight_ <= kSteadyVideoInFlight) behind_->stop();
}

void StreamPlayer::onVideo(quint32 timestamp, const QByteArray& payload) {
    if (!videoEnabled_) return;
    const auto tag = FlvVideoTag::decode(payload.left(5));
    const bool header = tag && tag->packetType == FlvVideoTag::SequenceHeader;
    const bool key = tag && tag->keyFrame && tag->packetType == FlvVideoTag::Nalu;
    if (!header) {
        if (videoQueuedBytes_ + payload.size() > kMaxVideoQueuedBytes) {
            awaitingKeyFrame_ = true;
            return;
        }
        if (awaitingKeyFrame_ && !key) return;
        if (key) awaitingKeyFrame_ = false;
    }
    decodeVideo(timestamp, payload);
}

void StreamPlayer::decodeVideo(quint32 timestamp, const QByteArray& payload) {
    videoQueuedBytes_ += payload.size();
    ++videoQueued_;
    VideoDecoder* decoder = video_;
    const PictureShape shape = shape_;
    decodeOffThread(video_, &StreamPlayer::videoInFlight_, [=, this] {
        videoQueuedBytes_ -= payload.size();
        const bool newest = --videoQueued_ == 0;
        return decoder->decode(payload, timestamp, newest, shape);
    });
    if (videoInFlight_ > kSteadyVideoInFlight && !behind_->isRunning())
        behind_->start(kBehindLimitMs);
}

void StreamPlayer::onAudio(quint32 timestamp, const QByteArray& payload) {
    if (!audioEnabled_ || audioInFlight_ >= kMaxAudioInFlight) return;
    AudioDecoder* decoder = audio_;
    decodeOffThread(audio_, &StreamPlayer::audioInFlight_,
                    [=] { return decoder->decode(payload, timestamp); });
}

}  // namespace media

#include "moc_StreamPlayer.cpp"
