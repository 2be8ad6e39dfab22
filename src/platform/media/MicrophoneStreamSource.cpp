/*
 * Feeds one microphone's sound through a single encoder to a list of sinks. Samples arrive on the
 * object's own thread, pass the silence gate and a backlog limit, and are posted to the encoder's
 * thread; encoded frames return by signal and are handed to the sinks. The microphone is held from
 * the first sink's arrival until the last one leaves. The sink list and backlog counter are
 * touched only on the object's own thread, so they need no lock.
 */
#include "platform/media/MicrophoneStreamSource.h"

#include "platform/media/MediaClock.h"
#include "platform/media/Microphone.h"
#include "platform/rtmp/MediaSink.h"

namespace media {

namespace {

// About a second of chunks; beyond it the encoder is stuck and sound is dropped.
constexpr int kMaxInFlight = 50;

}  // namespace

// The microphone becomes the QObject parent, which gives it ownership and lets of() find this
// source again.
MicrophoneStreamSource::MicrophoneStreamSource(Microphone& microphone)
    : QObject(&microphone), microphone_(&microphone), encoder_(new AudioEncoder) {
    encoder_->moveToThread(&thread_);
    connect(encoder_, &AudioEncoder::encoded, this, &MicrophoneStreamSource::onEncoded);
    connect(encoder_, &AudioEncoder::failed, this, &MicrophoneStreamSource::encoderFailed);
    connect(&microphone, &Microphone::samplesReady, this, &MicrophoneStreamSource::onSamples);
    thread_.setObjectName(u"audio-encoder"_qs);
    thread_.start();
}

MicrophoneStreamSource::~MicrophoneStreamSource() {
    // The thread must have ended before the encoder is deleted, since a running encode() still
    // uses it.
    thread_.quit();
    thread_.wait();
    delete encoder_;
    // The pointer is already null when the microphone's own destruction deletes this child, so
    // release() is called only on one that lives on.
    if (microphone_ && !sinks_.isEmpty()) microphone_->release();
}

MicrophoneStreamSource* MicrophoneStreamSource::of(Microphone* microphone) {
    if (!microphone) return nullptr;
    auto* source =
        microphone->findChild<MicrophoneStreamSource*>(QString(), Qt::FindDirectChildrenOnly);
    return source ? source : new MicrophoneStreamSource(*microphone);
}

AudioEncoder::Settings MicrophoneStreamSource::settings() const {
    if (!microphone_) return {};
    return {microphone_->codec(), microphone_->sampleRate(), microphone_->encodeQuality(),
            microphone_->framesPerPacket()};
}

void MicrophoneStreamSource::addSink(rtmp::MediaSink* sink) {
    // Refusing duplicates keeps acquire() and release() paired, as one removeSink() must undo one
    // addSink().
    if (!sink || sinks_.contains(sink)) return;
    sinks_.append(sink);
    if (sinks_.size() == 1 && microphone_) microphone_->acquire();
}

void MicrophoneStreamSource::removeSink(rtmp::MediaSink* sink) {
    if (!sinks_.removeOne(sink)) return;
    if (sinks_.isEmpty() && microphone_) microphone_->release();
}

void MicrophoneStreamSource::onSamples(const QByteArray& pcm) {
    if (sinks_.isEmpty() || !microphone_ || pcm.size() < 2) return;
    const int rate = microphone_->sampleRate();
    // Two bytes make a sample, so 320 bytes at 8000 Hz are 160 samples, or 20 ms.
    const int chunkMs = int(pcm.size() / 2 * 1000 / rate);
    if (!gate_.admit(microphone_->activityLevel(), microphone_->gain(), microphone_->silenceLevel(),
                     microphone_->silenceTimeout(), chunkMs)) {
        return;
    }
    if (inFlight_ >= kMaxInFlight) return;
    // Counts chunks posted but not yet encoded; the encoder's thread posts the decrement back
    // here.
    ++inFlight_;
    // The chunk ends now; its first sample was heard chunkMs earlier.
    const quint32 timestamp =
        MediaClock::nowMs() - quint32(std::min<int>(chunkMs, MediaClock::nowMs()));
    const AudioEncoder::Settings wanted = settings();
    AudioEncoder* encoder = encoder_;
    // The destructor joins the codec thread before this object goes, so posting back is safe.
    QMetaObject::invokeMethod(
        encoder,
        [=, this] {
            encoder->encode(pcm, rate, timestamp, wanted);
            QMetaObject::invokeMethod(
                this, [this] { --inFlight_; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void MicrophoneStreamSource::onEncoded(const rtmp::MediaFrame& frame) {
    // Walks a copy because a sink may change the list during the call; the check then skips those
    // already removed.
    for (rtmp::MediaSink* sink : QList<rtmp::MediaSink*>(sinks_)) {
        if (sinks_.contains(sink)) sink->onMediaFrame(frame);
    }
}

}  // namespace media

#include "moc_MicrophoneStreamSource.cpp"
