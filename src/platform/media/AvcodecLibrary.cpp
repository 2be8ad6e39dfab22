/*
 * Defines a handful of libavcodec functions under their own names, so the app links without the
 * library itself. A call first initialises that function's static pointer through resolve and
 * symbol, the earliest of them loading the library, and then hands the pointer and its arguments
 * to call, which forwards them or reports failure. The load and each lookup are tried once per
 * process, so a failure lasts until the app restarts.
 */
#include "platform/media/AvcodecLibrary.h"

#include <QLibrary>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace media {

AvcodecLibrary::Symbol AvcodecLibrary::symbol(const char* name) {
    // The major version comes from the headers compiled in here, because FFmpeg may change struct
    // layouts between majors.
    static QLibrary library(QStringLiteral("avcodec"), LIBAVCODEC_VERSION_MAJOR);
    // Initialising a static is thread-safe, so threads that make their first codec calls together
    // wait for one load and share its result.
    static const bool loaded = [] {
        if (library.load()) return true;
        qWarning("pelivo: no codecs: %s", qPrintable(library.errorString()));
        return false;
    }();
    if (!loaded) return nullptr;
    const Symbol found = Symbol(library.resolve(name));
    if (!found) qWarning("pelivo: libavcodec has no %s", name);
    return found;
}

}  // namespace media

// The libavcodec functions the app uses, each resolved on its first call. The headers declare
// them, so a definition here that strays from FFmpeg's signature does not compile.
#define PELIVO_AVCODEC_REAL(name) \
    static const auto real = media::AvcodecLibrary::resolve<decltype(name)>(#name)

extern "C" {

const AVCodec* avcodec_find_decoder(enum AVCodecID id) {
    PELIVO_AVCODEC_REAL(avcodec_find_decoder);
    return media::AvcodecLibrary::call(real, id);
}

const AVCodec* avcodec_find_decoder_by_name(const char* name) {
    PELIVO_AVCODEC_REAL(avcodec_find_decoder_by_name);
    return media::AvcodecLibrary::call(real, name);
}

const AVCodec* avcodec_find_encoder_by_name(const char* name) {
    PELIVO_AVCODEC_REAL(avcodec_find_encoder_by_name);
    return media::AvcodecLibrary::call(real, name);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
    PELIVO_AVCODEC_REAL(avcodec_alloc_context3);
    return media::AvcodecLibrary::call(real, codec);
}

int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
    PELIVO_AVCODEC_REAL(avcodec_open2);
    return media::AvcodecLibrary::call(real, avctx, codec, options);
}

// Without the library *avctx is left as it was; avcodec_alloc_context3 returns null then, so there
// is no context to free.
void avcodec_free_context(AVCodecContext** avctx) {
    PELIVO_AVCODEC_REAL(avcodec_free_context);
    media::AvcodecLibrary::call(real, avctx);
}

int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
    PELIVO_AVCODEC_REAL(avcodec_send_packet);
    return media::AvcodecLibrary::call(real, avctx, avpkt);
}

// Without the library this gives AVERROR(ENOSYS), not EAGAIN or AVERROR_EOF, so a draining loop
// sees an error and not a request for more input.
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
    PELIVO_AVCODEC_REAL(avcodec_receive_frame);
    return media::AvcodecLibrary::call(real, avctx, frame);
}

int avcodec_send_frame(AVCodecContext* avctx, const AVFrame* frame) {
    PELIVO_AVCODEC_REAL(avcodec_send_frame);
    return media::AvcodecLibrary::call(real, avctx, frame);
}

int avcodec_receive_packet(AVCodecContext* avctx, AVPacket* avpkt) {
    PELIVO_AVCODEC_REAL(avcodec_receive_packet);
    return media::AvcodecLibrary::call(real, avctx, avpkt);
}

AVPacket* av_packet_alloc(void) {
    PELIVO_AVCODEC_REAL(av_packet_alloc);
    return media::AvcodecLibrary::call(real);
}

int av_new_packet(AVPacket* pkt, int size) {
    PELIVO_AVCODEC_REAL(av_new_packet);
    return media::AvcodecLibrary::call(real, pkt, size);
}

void av_packet_unref(AVPacket* pkt) {
    PELIVO_AVCODEC_REAL(av_packet_unref);
    media::AvcodecLibrary::call(real, pkt);
}

void av_packet_free(AVPacket** pkt) {
    PELIVO_AVCODEC_REAL(av_packet_free);
    media::AvcodecLibrary::call(real, pkt);
}

}  // extern "C"
