/*
 * Encodes pictures to H.264 and emits them as FLV video frames. Each picture first passes ready(),
 * which cleans the settings and reopens the codec if they changed, then is scaled into the shared
 * frame_, given a time and sent. drain() collects the packets and rewrites them from Annex B to
 * length-prefixed units. A newly opened codec emits its sequence header before any picture, as a
 * receiver needs it to start decoding.
 */
#include "platform/media/VideoEncoder.h"

#include <algorithm>
#include <cmath>

#include "platform/media/AvcConfiguration.h"
#include "platform/media/FlvVideoTag.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}
#include "platform/media/FfmpegLog.h"

namespace media {

namespace {

constexpr int kMaxSide = 1920;
constexpr int kMinSide = 16;
constexpr int kMaxKeyFrameInterval = 300;
// Used when neither bandwidth nor quality is set.
constexpr int kDefaultCrf = 26;

// YUV 4:2:0 halves both sides for chroma, so sides must be even: 241 gives 240 and 5 gives 16.
// Both bounds are even, so clearing the lowest bit cannot leave the range.
int evenWithin(int side) {
    return std::clamp(side, kMinSide, kMaxSide) & ~1;
}

}  // namespace

VideoEncoder::VideoEncoder(QObject* parent) : QObject(parent) {
    FfmpegLog::errorsOnly();
}

VideoEncoder::~VideoEncoder() {
    close();
}

VideoEncoder::Settings VideoEncoder::sanitized(const Settings& settings) {
    Settings out = settings;
    out.width = evenWithin(settings.width);
    out.height = evenWithin(settings.height);
    // NaN would pass through clamp and never equal itself, so the codec would reopen for each
    // picture.
    out.fps = std::isfinite(settings.fps) ? std::clamp(settings.fps, 1.0, 60.0) : 15.0;
    out.bandwidth = std::max(0, settings.bandwidth);
    out.quality = std::clamp(settings.quality, 0, 100);
    out.keyFrameInterval = std::clamp(settings.keyFrameInterval, 1, kMaxKeyFrameInterval);
    return out;
}

// Lower factors mean better pictures. Quality 50 gives 18 + round(13.6) = 32.
int VideoEncoder::crfFor(int quality) {
    const int q = std::clamp(quality, 1, 100);
    return 18 + int(std::lround((100 - q) * 27.0 / 99.0));
}

void VideoEncoder::close() {
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
}

// On failure it may leave things half built; ready() then calls close(), so that settings_,
// already stored, is not taken for an open codec.
bool VideoEncoder::open(const Settings& settings, quint32 timestampMs) {
    close();
    settings_ = settings;
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) return false;
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_) return false;
    context_->width = settings.width;
    context_->height = settings.height;
    context_->pix_fmt = AV_PIX_FMT_YUV420P;
    // What the scaler makes of every camera's frames, and the stream says so.
    context_->color_range = AVCOL_RANGE_MPEG;
    context_->colorspace = AVCOL_SPC_SMPTE170M;
    // Picture times are thus plain milliseconds.
    context_->time_base = AVRational{1, 1000};
    context_->framerate = av_d2q(settings.fps, 1000);
    context_->gop_size = settings.keyFrameInterval;
    context_->keyint_min = settings.keyFrameInterval;
    context_->max_b_frames = 0;
    context_->thread_count = 1;
    // Puts the parameter sets in extradata, from which the sequence header is built below.
    context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    void* priv = context_->priv_data;
    av_opt_set(priv, "preset", "veryfast", 0);
    av_opt_set(priv, "tune", "zerolatency", 0);
    av_opt_set(priv, "profile", "baseline", 0);
    av_opt_set_int(priv, "forced-idr", 1, 0);
    // No scene-cut key frames, so the interval is exact.
    av_opt_set(priv, "x264-params", "scenecut=0", 0);
    const qint64 bitRate = qint64(settings.bandwidth) * 8;
    // Quality, when set, chooses constant-quality coding; with neither value set the default
    // factor is used, and bandwidth alone gives a target bit rate.
    if (settings.quality > 0 || bitRate == 0) {
        av_opt_set_double(priv, "crf",
                          settings.quality > 0 ? crfFor(settings.quality) : kDefaultCrf, 0);
    } else {
        context_->bit_rate = bitRate;
    }
    // Bandwidth also caps the rate when quality is set. The buffer holds one second: 16384 bytes
    // per second give 131072 bits for both.
    if (bitRate > 0) {
        context_->rc_max_rate = bitRate;
        context_->rc_buffer_size = int(std::min<qint64>(bitRate, INT32_MAX));
    }
    if (avcodec_open2(context_, codec, nullptr) < 0) return false;
    frame_->format = context_->pix_fmt;
    frame_->width = settings.width;
    frame_->height = settings.height;
    // The frame's format and size must be set before this, as they decide how much is allocated.
    if (av_frame_get_buffer(frame_, 0) < 0) return false;
    const QByteArray extradata(reinterpret_cast<const char*>(context_->extradata),
                               context_->extradata_size);
    const QByteArray record =
        AvcConfiguration::decoderRecord(AvcConfiguration::splitAnnexB(extradata));
    if (record.isEmpty()) return false;
    emitTag(true, FlvVideoTag::SequenceHeader, timestampMs, 0, record);
    return true;
}

void VideoEncoder::encode(const QVideoFrame& frame, quint32 timestampMs,
                          const Settings& requested, bool forceKeyFrame) {
    if (frame.isValid()) encodePicture(frame, timestampMs, requested, forceKeyFrame);
}

void VideoEncoder::encode(const QImage& image, quint32 timestampMs, const Settings& requested,
                          bool forceKeyFrame) {
    if (!image.isNull()) encodePicture(image, timestampMs, requested, forceKeyFrame);
}

template <class Picture>
void VideoEncoder::encodePicture(const Picture& picture, quint32 timestampMs,
                                 const Settings& requested, bool forceKeyFrame) {
    // ready() must come first, because opening the codec replaces frame_ with one of the right
    // size. A picture that cannot be scaled is skipped.
    if (ready(requested, timestampMs) && scaler_.toYuv420(picture, frame_))
        submit(timestampMs, forceKeyFrame);
}

// Opens the codec for settings unlike the last; false when it cannot.
bool VideoEncoder::ready(const Settings& requested, quint32 timestampMs) {
    const Settings settings = sanitized(requested);
    if (context_ && settings == settings_) return true;
    if (!open(settings, timestampMs)) {
        close();
        // The failure is signalled once in the encoder's lifetime, though later pictures still try
        // to open the codec.
        if (!std::exchange(failedOnce_, true)) emit failed(u"cannot open H.264 encoder"_qs);
        return false;
    }
    // A new codec has no earlier times to exceed, and -1 lets a first timestamp of 0 stand.
    lastPts_ = -1;
    return true;
}

void VideoEncoder::submit(quint32 timestampMs, bool forceKeyFrame) {
    // The encoder needs strictly rising times; a clock tick can hold two frames.
    lastPts_ = std::max<qint64>(timestampMs, lastPts_ + 1);
    // Timestamps 40, 40, 41 become 40, 41, 42.
    frame_->pts = lastPts_;
    // frame_ is reused, so the type is set each time; otherwise one forced key frame would make
    // the following ones forced too.
    frame_->pict_type = forceKeyFrame ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (avcodec_send_frame(context_, frame_) < 0) return;
    drain();
}

void VideoEncoder::drain() {
    while (avcodec_receive_packet(context_, packet_) == 0) {
        // Copies the bytes, so they stay valid after the packet is released below.
        const QByteArray stream(reinterpret_cast<const char*>(packet_->data), packet_->size);
        const QByteArray units =
            AvcConfiguration::lengthPrefixed(AvcConfiguration::splitAnnexB(stream));
        // Without a decoding time the presentation time serves for both, which makes the
        // composition offset 0.
        const qint64 dts = packet_->dts == AV_NOPTS_VALUE ? packet_->pts : packet_->dts;
        const qint32 cts = qint32(packet_->pts - dts);
        const bool key = (packet_->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet_);
        if (!units.isEmpty()) emitTag(key, FlvVideoTag::Nalu, quint32(dts), cts, units);
    }
}

// Wraps both sequence headers and pictures; the timestamp is the decoding time, and cts is what a
// player adds to get the display time.
void VideoEncoder::emitTag(bool keyFrame, int packetType, quint32 timestamp, qint32 cts,
                           const QByteArray& data) {
    FlvVideoTag tag;
    tag.keyFrame = keyFrame;
    tag.packetType = packetType;
    tag.compositionTime = cts;
    tag.data = data;
    emit encoded(rtmp::MediaFrame{rtmp::MediaFrame::Kind::Video, timestamp, tag.encode()});
}

}  // namespace media

#include "moc_VideoEncoder.cpp"
