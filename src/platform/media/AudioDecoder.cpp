/*
 * Decodes FLV audio payloads with FFmpeg and emits 16-bit PCM. Each payload is parsed into a tag,
 * whose format, rate, channels and configuration decide whether the current decoder can be kept or
 * must be reopened. The data then goes to the decoder, and every frame that comes out is converted
 * and emitted before the call returns. AAC differs from the rest: its sequence header opens the
 * decoder, and raw packets depend on that having happened.
 */
#include "platform/media/AudioDecoder.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}
#include "platform/media/FfmpegLog.h"

namespace media {

namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 96000;
constexpr int kMaxChannels = 8;

// Null means the format is unsupported or this FFmpeg build lacks the decoder; opening then fails.
const AVCodec* decoderFor(int format) {
    switch (format) {
        case FlvAudioTag::Speex:
            // libspeex reads every frame a packet groups; the built-in decoder is the fallback.
            if (const AVCodec* codec = avcodec_find_decoder_by_name("libspeex")) return codec;
            return avcodec_find_decoder(AV_CODEC_ID_SPEEX);
        case FlvAudioTag::Nellymoser16kMono:
        case FlvAudioTag::Nellymoser8kMono:
        case FlvAudioTag::Nellymoser:
            return avcodec_find_decoder(AV_CODEC_ID_NELLYMOSER);
        case FlvAudioTag::Aac:
            return avcodec_find_decoder(AV_CODEC_ID_AAC);
        case FlvAudioTag::Mp3:
            return avcodec_find_decoder(AV_CODEC_ID_MP3);
        default:
            return nullptr;
    }
}

// These formats are opened as mono whatever the tag's stereo flag says.
bool isSpeech(int format) {
    return format == FlvAudioTag::Speex || format == FlvAudioTag::Nellymoser16kMono ||
           format == FlvAudioTag::Nellymoser8kMono || format == FlvAudioTag::Nellymoser;
}

}  // namespace

AudioDecoder::AudioDecoder(QObject* parent) : QObject(parent) {
    FfmpegLog::errorsOnly();
}

AudioDecoder::~AudioDecoder() {
    reset();
}

// The FFmpeg free functions accept null and clear the pointer they are given, so this can run
// repeatedly and on a half-built decoder. Clearing the stream description as well makes the next
// non-AAC payload open a new decoder.
void AudioDecoder::reset() {
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    swr_free(&resampler_);
    resamplerRate_ = 0;
    resamplerFormat_ = -1;
    resamplerChannels_ = 0;
    stream_ = {};
}

// Any failure ends in a full reset, so a non-null context outside this method means an opened
// decoder. The argument must not be the member description, since the reset at the top would empty
// it.
bool AudioDecoder::open(const Stream& stream) {
    reset();
    const AVCodec* codec = decoderFor(stream.format);
    if (!codec) return false;
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_) return reset(), false;
    context_->sample_rate = stream.sampleRate;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, stream.stereo ? 2 : 1);
    if (av_channel_layout_copy(&context_->ch_layout, &layout) < 0) return reset(), false;
    if (!stream.config.isEmpty()) {
        // FFmpeg requires zeroed padding after the configuration because its bit readers may run
        // past the end. The buffer must come from FFmpeg's allocator, as the context frees it.
        context_->extradata = static_cast<uint8_t*>(
            av_mallocz(size_t(stream.config.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!context_->extradata) return reset(), false;
        std::memcpy(context_->extradata, stream.config.constData(), size_t(stream.config.size()));
        context_->extradata_size = int(stream.config.size());
    }
    if (avcodec_open2(context_, codec, nullptr) < 0) return reset(), false;
    // Recorded only after success, so a failed open is never mistaken for a match later.
    stream_ = stream;
    return true;
}

bool AudioDecoder::decode(const QByteArray& payload, quint32 timestamp) {
    if (payload.size() > kMaxPayload) return false;
    const auto tag = FlvAudioTag::decode(payload);
    if (!tag || tag->data.isEmpty()) return false;
    Stream stream{tag->format, tag->sampleRate(), tag->stereo && !isSpeech(tag->format), {}};
    if (tag->format == FlvAudioTag::Aac) {
        if (tag->aacPacketType == FlvAudioTag::AacSequenceHeader) {
            stream.config = tag->data;
            // A repeated identical header keeps the decoder and its state; a changed one reopens
            // it. If that fails, the old decoder is gone and raw packets are refused until a
            // usable header arrives.
            return stream == stream_ && context_ ? true : open(stream);
        }
        // Raw AAC needs the configuration that came before it.
        if (!context_ || stream_.format != FlvAudioTag::Aac) return false;
    } else if (!context_ || !(stream == stream_)) {
        if (!open(stream)) return false;
    }
    // Allocates the packet with the padding FFmpeg needs, which the payload's own buffer does not
    // promise.
    if (av_new_packet(packet_, int(tag->data.size())) < 0) return false;
    std::memcpy(packet_->data, tag->data.constData(), size_t(tag->data.size()));
    packet_->pts = timestamp;
    const int sent = avcodec_send_packet(context_, packet_);
    // The decoder keeps its own reference to what it needs, so the packet can be released whether
    // or not it was accepted.
    av_packet_unref(packet_);
    return sent >= 0 && receiveFrames();
}

bool AudioDecoder::receiveFrames() {
    for (;;) {
        const int got = avcodec_receive_frame(context_, frame_);
        // EAGAIN is the normal end: the decoder wants more input. A packet may yield no frame at
        // all and still count as decoded.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
        if (got < 0) return false;
        const bool ok = convert();
        // Released before the result is checked, so a failed conversion does not keep the frame's
        // buffers.
        av_frame_unref(frame_);
        if (!ok) return false;
    }
}

// Changes the sample format and folds more than two channels into stereo; input and output rates
// are equal, so the speed stays the same.
bool AudioDecoder::convert() {
    const int rate = frame_->sample_rate;
    const int channels = frame_->ch_layout.nb_channels;
    if (rate < kMinRate || rate > kMaxRate || channels < 1 || channels > kMaxChannels ||
        frame_->nb_samples <= 0) {
        return false;
    }
    const int outChannels = std::min(channels, 2);
    // The decoded frame, not the tag, decides the layout, and its values can change mid-stream;
    // the resampler is rebuilt when they do.
    if (!resampler_ || rate != resamplerRate_ || frame_->format != resamplerFormat_ ||
        channels != resamplerChannels_) {
        swr_free(&resampler_);
        AVChannelLayout out;
        av_channel_layout_default(&out, outChannels);
        if (swr_alloc_set_opts2(&resampler_, &out, AV_SAMPLE_FMT_S16, rate, &frame_->ch_layout,
                                AVSampleFormat(frame_->format), rate, 0, nullptr) < 0 ||
            swr_init(resampler_) < 0) {
            swr_free(&resampler_);
            return false;
        }
        resamplerRate_ = rate;
        resamplerFormat_ = frame_->format;
        resamplerChannels_ = channels;
    }
    const int room = swr_get_out_samples(resampler_, frame_->nb_samples);
    if (room <= 0) return false;
    // Two bytes per sample and channel: room for 1024 stereo samples takes 4096 bytes. The room is
    // an upper bound, so the buffer is cut to the real count after conversion.
    QByteArray pcm(qsizetype(room) * outChannels * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uint8_t*>(pcm.data());
    const int made =
        swr_convert(resampler_, &out, room, const_cast<const uint8_t**>(frame_->extended_data),
                    frame_->nb_samples);
    if (made < 0) return false;
    pcm.truncate(qsizetype(made) * outChannels * 2);
    if (!pcm.isEmpty()) emit samplesDecoded(pcm, rate, outChannels);
    return true;
}

}  // namespace media

#include "moc_AudioDecoder.cpp"
