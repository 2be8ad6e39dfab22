/*
 * Turns chunks of 16-bit mono PCM into FLV audio messages through FFmpeg. A chunk is resampled to
 * the encoder's rate and format and appended to a pending buffer, whole codec frames are taken
 * from that buffer, and finished packets are emitted with an FLV header byte in front. Timestamps
 * come from an anchor, the time of the first chunk after an open, plus the count of encoded
 * samples. New settings, a new input rate or a long gap reopen the encoder and set a new anchor.
 */
#include "platform/media/AudioEncoder.h"

#include <algorithm>
#include <array>

#include "platform/media/FlvAudioTag.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}
#include "platform/media/FfmpegLog.h"

namespace media {

namespace {

constexpr int kSpeexRate = 16000;
// The first entry is also the fallback for unlisted rates, so its position matters.
constexpr std::array<int, 5> kNellymoserRates = {8000, 11025, 16000, 22050, 44100};
// A later chunk that starts this much after the previous one ended follows a gap (silence
// suppression): the time line starts afresh.
constexpr qint64 kGapMs = 200;

}  // namespace

AudioEncoder::AudioEncoder(QObject* parent) : QObject(parent) {
    FfmpegLog::errorsOnly();
}

AudioEncoder::~AudioEncoder() {
    close();
}

AudioEncoder::Codec AudioEncoder::codecFor(const QString& name) {
    return name.compare(u"Speex"_qs, Qt::CaseInsensitive) == 0 ? Codec::Speex : Codec::Nellymoser;
}

int AudioEncoder::encoderRate(Codec codec, int microphoneRate) {
    if (codec == Codec::Speex) return kSpeexRate;
    const auto known = std::find(kNellymoserRates.begin(), kNellymoserRates.end(), microphoneRate);
    // 5.5 kHz has no Nellymoser encoder here; 8 kHz is the nearest that has.
    return known != kNellymoserRates.end() ? *known : kNellymoserRates[0];
}

// Encodes a tag without data and keeps its first byte. Nellymoser has separate formats for 8 and
// 16 kHz; at the other rates the header's rate index tells them apart.
quint8 AudioEncoder::flvHeader(Codec codec, int encoderRate) {
    FlvAudioTag tag;
    if (codec == Codec::Speex) {
        tag.format = FlvAudioTag::Speex;
    } else if (encoderRate == 8000) {
        tag.format = FlvAudioTag::Nellymoser8kMono;
    } else if (encoderRate == 16000) {
        tag.format = FlvAudioTag::Nellymoser16kMono;
    } else {
        tag.format = FlvAudioTag::Nellymoser;
        tag.rateIndex = FlvAudioTag::rateIndexFor(encoderRate);
    }
    return quint8(tag.encode()[0]);
}

// Drops samples that do not yet fill a frame and does not flush the encoder. The end time of the
// last chunk survives, as gap detection needs it across a reopen.
void AudioEncoder::close() {
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    swr_free(&resampler_);
    pending_.clear();
    nextPts_ = 0;
}

// On failure this may leave some objects allocated, so the caller must close afterwards.
bool AudioEncoder::open(const Settings& settings, int inputRate) {
    close();
    settings_ = settings;
    inputRate_ = inputRate;
    codec_ = codecFor(settings.codec);
    const AVCodec* codec =
        avcodec_find_encoder_by_name(codec_ == Codec::Speex ? "libspeex" : "nellymoser");
    if (!codec) return false;
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_) return false;
    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    context_->sample_rate = encoderRate(codec_, settings.sampleRate);
    // The resampler below is set to deliver this same format; both are packed, so a frame has a
    // single plane.
    context_->sample_fmt = codec_ == Codec::Speex ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLT;
    // One tick is one sample, so presentation times are plain sample counts.
    context_->time_base = AVRational{1, context_->sample_rate};
    if (av_channel_layout_copy(&context_->ch_layout, &mono) < 0) return false;
    // Private options must be set before the codec is opened. Out-of-range settings are clamped:
    // 12 frames per packet becomes 8.
    if (codec_ == Codec::Speex) {
        av_opt_set_int(context_->priv_data, "frames_per_packet",
                       std::clamp(settings.framesPerPacket, 1, 8), 0);
        av_opt_set_int(context_->priv_data, "cbr_quality", std::clamp(settings.quality, 0, 10), 0);
    }
    // A frame size of zero would keep the loop that cuts frames running forever.
    if (avcodec_open2(context_, codec, nullptr) < 0 || context_->frame_size <= 0) return false;
    frame_->format = context_->sample_fmt;
    frame_->sample_rate = context_->sample_rate;
    frame_->nb_samples = context_->frame_size;
    if (av_channel_layout_copy(&frame_->ch_layout, &mono) < 0) return false;
    if (av_frame_get_buffer(frame_, 0) < 0) return false;
    return swr_alloc_set_opts2(&resampler_, &mono, context_->sample_fmt, context_->sample_rate,
                               &mono, AV_SAMPLE_FMT_S16, inputRate, 0, nullptr) == 0 &&
           swr_init(resampler_) == 0;
}

void AudioEncoder::encode(const QByteArray& pcm, int inputRate, quint32 timestampMs,
                          const Settings& settings) {
    if (pcm.size() < 2 || inputRate < 1000 || inputRate > 192000) return;
    // An end time of -1 means no chunk has come yet. With the last chunk ending at 1000, one at
    // 1150 continues the time line and one at 1250 restarts it; an overlapping chunk gives a
    // negative difference and is no gap.
    const bool gap = chunkEndMs_ >= 0 && qint64(timestampMs) - chunkEndMs_ > kGapMs;
    if (!context_ || gap || !(settings == settings_) || inputRate != inputRate_) {
        if (!open(settings, inputRate)) {
            close();
            // Each later chunk tries to open again, but the failure is reported once in the
            // object's lifetime.
            if (!std::exchange(failedOnce_, true)) emit failed(u"cannot open audio encoder"_qs);
            return;
        }
        // Opening reset the sample count to zero, so the two must change together.
        anchorMs_ = timestampMs;
    }
    const qint64 samples = pcm.size() / 2;
    // 160 samples at 16000 Hz add 10 ms.
    chunkEndMs_ = qint64(timestampMs) + samples * 1000 / inputRate;
    if (!resample(pcm)) return;
    encodePending();
}

bool AudioEncoder::resample(const QByteArray& pcm) {
    const int inSamples = int(pcm.size() / 2);
    // Counts samples the resampler still holds from earlier chunks, so the result can exceed what
    // this chunk alone would give.
    const int room = swr_get_out_samples(resampler_, inSamples);
    if (room < 0) return false;
    const int bytesPerSample = av_get_bytes_per_sample(context_->sample_fmt);
    QByteArray out(qsizetype(room) * bytesPerSample, Qt::Uninitialized);
    auto* outData = reinterpret_cast<uint8_t*>(out.data());
    const auto* inData = reinterpret_cast<const uint8_t*>(pcm.constData());
    const int made = swr_convert(resampler_, &outData, room, &inData, inSamples);
    if (made < 0) return false;
    pending_.append(out.constData(), qsizetype(made) * bytesPerSample);
    return true;
}

// With frames of 320 16-bit samples, 1500 pending bytes give two frames of 640, and 220 bytes wait
// for the next chunk.
void AudioEncoder::encodePending() {
    const qsizetype frameBytes =
        qsizetype(context_->frame_size) * av_get_bytes_per_sample(context_->sample_fmt);
    qsizetype used = 0;
    while (pending_.size() - used >= frameBytes) {
        // The encoder may still hold a reference to the previous buffer; this gives the frame a
        // fresh one in that case, so queued audio is not overwritten.
        if (av_frame_make_writable(frame_) < 0) break;
        std::copy_n(pending_.constData() + used, frameBytes,
                    reinterpret_cast<char*>(frame_->data[0]));
        // Advanced before sending, so a frame the encoder refuses is dropped and not sent again.
        used += frameBytes;
        frame_->pts = nextPts_;
        nextPts_ += context_->frame_size;
        if (avcodec_send_frame(context_, frame_) < 0) break;
        drain();
    }
    pending_.remove(0, used);
}

void AudioEncoder::drain() {
    const QByteArray header(1, char(flvHeader(codec_, context_->sample_rate)));
    // One frame may yield no packet, for instance while Speex gathers several frames into one
    // message.
    while (avcodec_receive_packet(context_, packet_) == 0) {
        // Packets carry the codec delay as negative times; the first one starts at the anchor.
        const qint64 raw = packet_->pts == AV_NOPTS_VALUE ? 0 : packet_->pts;
        // With a padding of 640 at 16000 Hz, a first packet at -640 maps to 0 and one at 0 maps to
        // 640, which is 40 ms after the anchor.
        const qint64 pts = std::max<qint64>(0, raw + context_->initial_padding);
        const quint32 timestamp = anchorMs_ + quint32(pts * 1000 / context_->sample_rate);
        QByteArray payload = header;
        payload.append(reinterpret_cast<const char*>(packet_->data), packet_->size);
        // The bytes were copied into the payload above, so the packet can be reused for the next
        // round.
        av_packet_unref(packet_);
        emit encoded(rtmp::MediaFrame{rtmp::MediaFrame::Kind::Audio, timestamp, payload});
    }
}

}  // namespace media

#include "moc_AudioEncoder.cpp"
