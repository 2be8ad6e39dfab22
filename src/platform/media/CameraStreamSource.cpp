/*
 * Shares one camera capture and one encoder among the attached sinks. Frames arrive in onFrame,
 * are posted to the codec thread with a snapshot of the settings, and return through onEncoded,
 * which hands them to the sinks. The sink lists, the cached header and the counters are touched
 * only on this object's thread, so they need no lock. The first sink acquires the camera and the
 * last one to leave releases it.
 */
#include "platform/media/CameraStreamSource.h"

#include "platform/media/Camera.h"
#include "platform/media/FlvVideoTag.h"
#include "platform/media/MediaClock.h"
#include "platform/rtmp/MediaSink.h"

namespace media {

namespace {

// Pictures queued for the encoder beyond this are dropped, so a slow encode adds no delay.
constexpr int kMaxInFlight = 2;

bool isSequenceHeader(const QByteArray& tag) {
    return tag.size() > 1 && tag[1] == char(FlvVideoTag::SequenceHeader);
}

// The frame type is the upper half of the first byte: 0x17 >> 4 is 1, a key frame, and 0x27 >> 4
// is 2. A sequence header can carry type 1 too, so callers test for it separately.
bool isKeyFrame(const QByteArray& tag) {
    return !tag.isEmpty() && (quint8(tag[0]) >> 4) == 1;
}

}  // namespace

CameraStreamSource::CameraStreamSource(Camera& camera)
    : QObject(&camera), camera_(&camera), encoder_(new VideoEncoder) {
    // The encoder has no parent, since QObject refuses to move a child to another thread. Its
    // signals then reach this object queued.
    encoder_->moveToThread(&thread_);
    connect(encoder_, &VideoEncoder::encoded, this, &CameraStreamSource::onEncoded);
    connect(encoder_, &VideoEncoder::failed, this, &CameraStreamSource::encoderFailed);
    connect(&camera, &Camera::frameReady, this, &CameraStreamSource::onFrame);
    thread_.setObjectName(u"video-encoder"_qs);
    thread_.start();
}

CameraStreamSource::~CameraStreamSource() {
    // The thread must have finished before the encoder is deleted, or an encode could still be
    // using it.
    thread_.quit();
    thread_.wait();
    delete encoder_;
    // A camera being destroyed has already cleared the pointer; nothing to release then.
    if (camera_ && !sinks_.isEmpty()) camera_->release();
}

CameraStreamSource* CameraStreamSource::of(Camera* camera) {
    if (!camera) return nullptr;
    auto* source = camera->findChild<CameraStreamSource*>(QString(), Qt::FindDirectChildrenOnly);
    return source ? source : new CameraStreamSource(*camera);
}

VideoEncoder::Settings CameraStreamSource::settings() const {
    if (!camera_) return {};
    return {camera_->width(),     camera_->height(),  camera_->fps(),
            camera_->bandwidth(), camera_->quality(), camera_->keyFrameInterval()};
}

void CameraStreamSource::addSink(rtmp::MediaSink* sink) {
    if (!sink || sinks_.contains(sink)) return;
    sinks_.append(sink);
    // Marks the sink as waiting before capture starts, so its first picture is a key frame.
    resync(sink);
    if (sinks_.size() == 1 && camera_) camera_->acquire();
}

void CameraStreamSource::removeSink(rtmp::MediaSink* sink) {
    if (!sinks_.removeOne(sink)) return;
    awaitingKey_.remove(sink);
    if (sinks_.isEmpty() && camera_) camera_->release();
}

void CameraStreamSource::resync(rtmp::MediaSink* sink) {
    if (!sinks_.contains(sink)) return;
    awaitingKey_.insert(sink);
    forceKeyFrame_ = true;
    sendHeader(sink);
}

void CameraStreamSource::sendHeader(rtmp::MediaSink* sink) {
    if (header_.payload.isEmpty()) return;
    rtmp::MediaFrame header = header_;
    // The cached header may be old; the latest timestamp keeps the sink's time from jumping back.
    header.timestamp = lastTimestamp_;
    sink->onMediaFrame(header);
}

void CameraStreamSource::onFrame(const QVideoFrame& frame) {
    if (sinks_.isEmpty() || !frame.isValid()) return;
    if (inFlight_ >= kMaxInFlight) {
        ++dropped_;
        return;
    }
    // Raised here and lowered by the call posted back after encode, both on this thread, even when
    // encode yields no packet.
    ++inFlight_;
    const quint32 timestamp = MediaClock::nowMs();
    const VideoEncoder::Settings wanted = settings();
    // A joiner's request stands until a key picture comes back: a frame that fails to
    // convert encodes nothing, and the next one asks again.
    const bool force = forceKeyFrame_;
    VideoEncoder* encoder = encoder_;
    // The destructor joins the codec thread before this object goes, so posting back is safe.
    QMetaObject::invokeMethod(
        encoder,
        [=, this] {
            encoder->encode(frame, timestamp, wanted, force);
            QMetaObject::invokeMethod(
                this, [this] { --inFlight_; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraStreamSource::onEncoded(const rtmp::MediaFrame& frame) {
    const bool header = isSequenceHeader(frame.payload);
    const bool key = isKeyFrame(frame.payload);
    lastTimestamp_ = frame.timestamp;
    if (header) header_ = frame;
    if (key && !header) forceKeyFrame_ = false;
    // Walks a copy, because a sink may add or remove sinks from its callback; the check below
    // skips those removed meanwhile.
    for (rtmp::MediaSink* sink : QList<rtmp::MediaSink*>(sinks_)) {
        if (!sinks_.contains(sink)) continue;
        if (!header && awaitingKey_.contains(sink)) {
            if (!key) continue;
            awaitingKey_.remove(sink);
        }
        sink->onMediaFrame(frame);
    }
}

}  // namespace media

#include "moc_CameraStreamSource.cpp"
