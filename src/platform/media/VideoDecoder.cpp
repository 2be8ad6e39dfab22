/*
 * Turns FLV video payloads into images. A sequence header opens the H.264 codec, and later
 * payloads are checked, sent to it and drained, leaving the newest picture in latest_. Showing is
 * a separate step that takes that picture, scales and turns it, and emits it. The codec, frames
 * and packet are created together by configure() and released together by reset().
 */
#include "platform/media/VideoDecoder.h"

#include <QTransform>
#include <cstring>
#include <utility>

#include "platform/media/AvcConfiguration.h"
#include "platform/media/FlvVideoTag.h"
#include "platform/media/VideoPlanes.h"

extern "C" {
#include <libavcodec/avcodec.h>
}
#include "platform/media/FfmpegLog.h"

namespace media {

VideoDecoder::VideoDecoder(QObject* parent) : QObject(parent) {
    FfmpegLog::errorsOnly();
}

VideoDecoder::~VideoDecoder() {
    reset();
}

// FFmpeg's free functions accept null and set the pointer to null, so this may be called at any
// time and repeatedly. Payloads other than a header or an end marker are then refused until a new
// header arrives.
void VideoDecoder::reset() {
    avcodec_free_context(&context_);
    av_frame_free(&frame_);
    av_frame_free(&latest_);
    av_packet_free(&packet_);
    record_.clear();
    lengthSize_ = 0;
}

bool VideoDecoder::configure(const QByteArray& record) {
    // A repeated header keeps the open codec, since reopening would lose its reference pictures
    // and the picture waiting in latest_.
    if (record == record_ && context_) return true;
    reset();
    const int lengthSize = AvcConfiguration::lengthSizeOf(record);
    if (lengthSize == 0) return false;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) return false;
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    latest_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !latest_ || !packet_) return reset(), false;
    // FFmpeg requires zeroed padding after the data because its readers may run past the end. The
    // context owns this buffer and frees it, so it must come from FFmpeg's allocator.
    context_->extradata =
        static_cast<uint8_t*>(av_mallocz(size_t(record.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!context_->extradata) return reset(), false;
    std::memcpy(context_->extradata, record.constData(), size_t(record.size()));
    context_->extradata_size = int(record.size());
    context_->thread_count = 1;
    if (avcodec_open2(context_, codec, nullptr) < 0) return reset(), false;
    // Stored only after the codec has opened, so a failed record is not mistaken for the current
    // one.
    record_ = record;
    lengthSize_ = lengthSize;
    return true;
}

bool VideoDecoder::decode(const QByteArray& payload, quint32 timestamp, bool show,
                          const PictureShape& shape) {
    // Taken first but tested last: a bad payload still lets an earlier waiting picture be shown,
    // and the result is false all the same.
    const bool taken = take(payload, timestamp);
    return (!show || showLatest(shape)) && taken;
}

bool VideoDecoder::take(const QByteArray& payload, quint32 timestamp) {
    if (payload.size() > kMaxPayload) return false;
    const auto tag = FlvVideoTag::decode(payload);
    if (!tag) return false;
    if (tag->packetType == FlvVideoTag::SequenceHeader) return configure(tag->data);
    if (tag->packetType == FlvVideoTag::EndOfSequence) return true;
    if (!context_ || !AvcConfiguration::isWellFormed(tag->data, lengthSize_)) return false;
    if (av_new_packet(packet_, int(tag->data.size())) < 0) return false;
    std::memcpy(packet_->data, tag->data.constData(), size_t(tag->data.size()));
    // The FLV timestamp is the decoding time: timestamp 1000 with a composition time of 40 is
    // decoded at 1000 and shown at 1040.
    packet_->pts = qint64(timestamp) + tag->compositionTime;
    packet_->dts = timestamp;
    if (tag->keyFrame) packet_->flags |= AV_PKT_FLAG_KEY;
    const int sent = avcodec_send_packet(context_, packet_);
    // The codec keeps its own reference to the data, so the packet can be emptied for reuse
    // whether or not sending worked.
    av_packet_unref(packet_);
    if (sent < 0) return false;
    return receiveFrames();
}

// One packet may yield no picture or several. EAGAIN means the codec wants more input, which is
// the normal end and not a failure.
bool VideoDecoder::receiveFrames() {
    for (;;) {
        const int got = avcodec_receive_frame(context_, frame_);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
        if (got < 0) return false;
        // av_frame_move_ref overwrites its target without releasing it, so the older picture must
        // be dropped first.
        av_frame_unref(latest_);
        av_frame_move_ref(latest_, frame_);
    }
}

bool VideoDecoder::showLatest(const PictureShape& shape) {
    // A frame without a buffer holds no picture; having nothing to show counts as success.
    if (!latest_ || !latest_->buf[0]) return true;
    // Moving the picture out means it is shown at most once, and it is gone even if the conversion
    // fails.
    av_frame_move_ref(frame_, latest_);
    const QImage image = toImage(shape);
    const auto pts = quint32(
        frame_->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame_->best_effort_timestamp);
    av_frame_unref(frame_);
    if (image.isNull()) return false;
    emit frameDecoded(image, pts, shape.turn);
    return true;
}

// Scaled straight to the size the view paints and turned here, so the view only copies it.
QImage VideoDecoder::toImage(const PictureShape& shape) {
    const int width = frame_->width;
    const int height = frame_->height;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    const VideoPlanes planes = VideoPlanes::of(frame_);
    if (shape.turn != 0 && planes.format == AV_PIX_FMT_YUV420P) return turnedImage(planes, shape);
    return shape.finished(scaler_.toRgb(planes, shape.size));
}

// A 4:2:0 picture is turned before it is converted: its planes hold well under half the bytes
// of the RGB picture, so the turn costs less there.
QImage VideoDecoder::turnedImage(const VideoPlanes& planes, const PictureShape& shape) {
    // The planes are turned one by one as grey images, then converted as one picture. Turns are
    // taken to be multiples of 90 degrees.
    const QTransform turn = QTransform().rotate(shape.turn);
    const bool quarter = shape.turn % 180 != 0;
    QImage turned[3];
    VideoPlanes from = planes;
    for (int i = 0; i < 3; ++i) {
        // Chroma sides round up, so a picture 5 wide has chroma planes 3 wide.
        const int width = i == 0 ? planes.width : (planes.width + 1) / 2;
        const int height = i == 0 ? planes.height : (planes.height + 1) / 2;
        const QImage plane(planes.data[i], width, height, planes.linesize[i],
                           QImage::Format_Grayscale8);
        turned[i] = plane.transformed(turn);
        if (turned[i].isNull()) return {};
        // The planes now point into turned[], which must therefore outlive the toRgb call below.
        from.data[i] = turned[i].constBits();
        from.linesize[i] = int(turned[i].bytesPerLine());
    }
    if (quarter) std::swap(from.width, from.height);
    const QSize own(planes.width, planes.height);
    // The wanted size is measured before the turn: a 320x240 picture turned by 90 degrees becomes
    // 240x320 and is scaled to the transposed size.
    const QSize size = shape.size.isEmpty() ? own : shape.size;
    PictureShape unturned = shape;
    // The planes are already turned, so the finishing step must not turn again.
    unturned.turn = 0;
    return unturned.finished(scaler_.toRgb(from, quarter ? size.transposed() : size));
}

}  // namespace media

#include "moc_VideoDecoder.cpp"
