/*
 * Turns one JPEG at a time into a decoded frame, reusing a single codec context, frame and packet.
 * decode() opens them when needed, and a failed open is cleared away so that the next picture can
 * try again.
 */
#include "platform/media/MjpegDecoder.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}
#include "platform/media/FfmpegLog.h"

namespace media {

MjpegDecoder::~MjpegDecoder() {
    close();
}

void MjpegDecoder::close() {
    // These calls accept null and reset the pointers, so a half-finished open() can be cleaned up
    // too.
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
}

bool MjpegDecoder::open() {
    FfmpegLog::errorsOnly();
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    if (!codec) return false;
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_) return false;
    // Frame threading would hold pictures back, while decode() expects each packet's picture
    // straight away.
    context_->thread_count = 1;
    return avcodec_open2(context_, codec, nullptr) == 0;
}

const AVFrame* MjpegDecoder::decode(QByteArrayView jpeg) {
    if (jpeg.isEmpty() || jpeg.size() > kMaxBytes) return nullptr;
    if (!context_ && !open()) {
        close();
        return nullptr;
    }
    // The decoder reads a little past the end, so the bytes go into a padded packet.
    if (av_new_packet(packet_, int(jpeg.size())) < 0) return nullptr;
    std::memcpy(packet_->data, jpeg.data(), size_t(jpeg.size()));
    const int sent = avcodec_send_packet(context_, packet_);
    av_packet_unref(packet_);
    if (sent < 0) return nullptr;
    return avcodec_receive_frame(context_, frame_) == 0 ? frame_ : nullptr;
}

}  // namespace media
