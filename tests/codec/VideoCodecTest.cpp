/*
 * Runs pictures through the encoder and the decoder and checks both the bytes of the FLV messages
 * and the pixels that come out. encodeFrames gathers what a VideoEncoder signals into one list, a
 * sequence header first, and the tests inspect that list, play it into a VideoDecoder, or damage
 * it before playing it. foreignStream drives libavcodec directly instead, so that a test can
 * choose the colour range and matrix a stream declares. A decoder must see the header before the
 * pictures, which is why the order of messages matters throughout. Tables that run a codec build a
 * fresh one per case, so no state carries over.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "CodecTestSupport.h"
#include "platform/media/AvcConfiguration.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoEncoder.h"
#include "support/YuvPicture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

using namespace media;
using namespace media::test;

namespace {

// Keeps messages in the order they were signalled. Headers and pictures share the list, so an
// index here is not a picture number; keyIndexes does that conversion.
struct Encoded {
    QList<rtmp::MediaFrame> frames;
};

// Encodes one still picture count times and asks for a key frame at the indexes in forceAt. No
// event loop runs here, so the result is complete only because the frames are signalled before the
// encoder goes out of scope.
Encoded encodeFrames(const VideoEncoder::Settings& settings, int count, QList<int> forceAt = {}) {
    VideoEncoder encoder;
    Encoded out;
    QObject::connect(&encoder, &VideoEncoder::encoded,
                     [&](const rtmp::MediaFrame& frame) { out.frames.append(frame); });
    const QImage picture = quadrants(settings.width, settings.height);
    for (int i = 0; i < count; ++i) {
        // Milliseconds from a base of 1000, with fractions dropped: at 15 frames a second the
        // first three pictures get 1000, 1066 and 1133.
        const auto timestamp = quint32(1000 + i * 1000 / settings.fps);
        encoder.encode(picture, timestamp, settings, forceAt.contains(i));
    }
    return out;
}

// Numbers the pictures alone. A sequence header is skipped without raising the counter, so a
// header sent again before a later key frame would not shift the indexes the tests expect.
QList<int> keyIndexes(const Encoded& encoded) {
    QList<int> keys;
    int picture = 0;
    for (const auto& frame : encoded.frames) {
        if (isSequenceHeader(frame)) continue;
        if (isKeyPicture(frame)) keys.append(picture);
        ++picture;
    }
    return keys;
}

struct Yuv {
    int y;
    int u;
    int v;
};

QByteArray videoTag(bool key, int packetType, const QByteArray& data) {
    FlvVideoTag tag;
    tag.keyFrame = key;
    tag.packetType = packetType;
    tag.data = data;
    return tag.encode();
}

// The messages of a stream another publisher sends: one flat picture of the given samples,
// coded losslessly by x264 in the range and matrix the stream names. Empty when x264 refuses.
QList<QByteArray> foreignStream(AVColorRange range, AVColorSpace matrix, const Yuv& samples) {
    constexpr int kSide = 64;
    YuvPicture picture = yuv420Picture({kSide, kSide});
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    // Allocating with the codec also sets up its private options, which av_opt_set needs below,
    // before the codec is opened. Without libx264 the context stays null and the list is returned
    // empty.
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* packet = av_packet_alloc();
    QList<QByteArray> messages;
    if (picture && context && packet) {
        const int values[] = {samples.y, samples.u, samples.v};
        for (int plane = 0; plane < 3; ++plane) {
            // In 4:2:0 the two chroma planes have half the rows of the luma plane. The fill covers
            // the whole line size, padding included, so the encoder reads the same value wherever
            // it looks.
            const int rows = plane == 0 ? kSide : kSide / 2;
            std::memset(picture->data[plane], values[plane],
                        size_t(picture->linesize[plane]) * size_t(rows));
        }
        context->width = kSide;
        context->height = kSide;
        context->pix_fmt = AV_PIX_FMT_YUV420P;
        context->color_range = range;
        context->colorspace = matrix;
        context->time_base = AVRational{1, 1000};
        // Puts the SPS and PPS into extradata, from which the sequence header is built below. It
        // has to be set before avcodec_open2, as that call produces the extradata.
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(context->priv_data, "tune", "zerolatency", 0);
        // A quantizer of 0 makes x264 lossless, so a wrong colour in the test comes from the
        // decoding side and not from coding loss.
        av_opt_set_int(context->priv_data, "qp", 0, 0);
    }
    if (picture && context && packet && avcodec_open2(context, codec, nullptr) >= 0) {
        const QByteArray extradata(reinterpret_cast<const char*>(context->extradata),
                                   context->extradata_size);
        messages.append(
            videoTag(true, FlvVideoTag::SequenceHeader,
                     AvcConfiguration::decoderRecord(AvcConfiguration::splitAnnexB(extradata))));
        picture->pts = 0;
        avcodec_send_frame(context, picture.get());
        // A null frame tells the encoder that no more input follows. It then hands out what it
        // still holds, and the receive loop ends at the end of the stream.
        avcodec_send_frame(context, nullptr);
        while (avcodec_receive_packet(context, packet) == 0) {
            const QByteArray stream(reinterpret_cast<const char*>(packet->data), packet->size);
            // x264 writes start codes between NAL units, while FLV wants a length before each one.
            // The key flag is fixed because the stream holds a single picture, and the first
            // picture of a stream is a key frame.
            messages.append(
                videoTag(true, FlvVideoTag::Nalu,
                         AvcConfiguration::lengthPrefixed(AvcConfiguration::splitAnnexB(stream))));
            av_packet_unref(packet);
        }
    }
    // Reached on the failure paths too: both calls accept a pointer to null, so a failed
    // allocation needs no branch of its own.
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return messages;
}

}  // namespace

TEST(VideoEncoder, StartsWithAnAvcSequenceHeaderThenAKeyFrame) {
    // The settings are width, height, frame rate, bandwidth, quality and key frame interval, in
    // that order. Three pictures and their header make the four messages expected next.
    const auto encoded = encodeFrames({160, 120, 15, 0, 80, 15}, 3);
    ASSERT_GE(encoded.frames.size(), 4);
    const QByteArray header = encoded.frames[0].payload;
    EXPECT_EQ(quint8(header[0]), 0x17);  // key frame, AVC
    EXPECT_EQ(header[1], 0);             // sequence header
    // Five bytes come before the record: frame type and codec in one, the packet type, and three
    // of composition time.
    const QByteArray record = header.mid(5);
    EXPECT_EQ(AvcConfiguration::lengthSizeOf(record), 4);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[5] & 0x1F, 1);  // one SPS
    const auto first = FlvVideoTag::decode(encoded.frames[1].payload);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->keyFrame);
    EXPECT_EQ(first->packetType, FlvVideoTag::Nalu);
    EXPECT_EQ(first->compositionTime, 0);  // no B-frames
    EXPECT_TRUE(AvcConfiguration::isWellFormed(first->data, 4));
    EXPECT_EQ(quint8(encoded.frames[2].payload[0]), 0x27);  // inter frame, AVC
}

TEST(VideoEncoder, KeyFramesFollowTheIntervalAndARequest) {
    struct Case {
        int interval;
        QList<int> forceAt;
        QList<int> keys;
    };
    // The interval counts pictures, not time: with 5, twenty pictures have keys at 0, 5, 10 and
    // 15. With 30 the run is too short for a second regular key, so the one at 7 can come only
    // from the request.
    const QList<Case> cases = {
        {5, {}, {0, 5, 10, 15}},
        {15, {}, {0, 15}},
        {1, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {30, {7}, {0, 7}},
    };
    for (const Case& c : cases) {
        const auto encoded = encodeFrames({160, 120, 15, 0, 60, c.interval}, 20, c.forceAt);
        EXPECT_EQ(keyIndexes(encoded), c.keys) << "interval " << c.interval;
    }
}

TEST(VideoEncoder, TimestampsRiseAtTheFrameRate) {
    const auto encoded = encodeFrames({160, 120, 20, 0, 60, 10}, 20);
    QList<quint32> stamps;
    for (const auto& frame : encoded.frames) {
        if (!isSequenceHeader(frame)) stamps.append(frame.timestamp);
    }
    ASSERT_EQ(stamps.size(), 20);
    for (int i = 1; i < stamps.size(); ++i) {
        // The stamps are unsigned, so a step backwards wraps to a huge difference and fails as
        // well.
        EXPECT_EQ(stamps[i] - stamps[i - 1], 50u) << i;
    }
}

TEST(VideoEncoder, QualityMapsToARateFactor) {
    // A lower rate factor means a better picture, so the factors fall as quality rises. Quality
    // 250 gives the same 18 as 100, which shows the upper clamp.
    const QList<std::pair<int, int>> cases = {{1, 45}, {50, 32}, {80, 23}, {100, 18}, {250, 18}};
    for (const auto& [quality, crf] : cases)
        EXPECT_EQ(VideoEncoder::crfFor(quality), crf) << quality;
    // Each field lies outside its range: the odd width drops to an even one, as 4:2:0 chroma
    // needs, a height of 7 rises to 16, and the others move to their nearest limit.
    const auto odd = VideoEncoder::sanitized({321, 7, 0, -5, 300, 0});
    EXPECT_EQ(odd.width, 320);
    EXPECT_EQ(odd.height, 16);
    EXPECT_EQ(odd.fps, 1.0);
    EXPECT_EQ(odd.bandwidth, 0);
    EXPECT_EQ(odd.quality, 100);
    EXPECT_EQ(odd.keyFrameInterval, 1);
}

TEST(VideoEncoder, BandwidthBoundsTheBitRate) {
    // A noisy picture would take far more than 8 KB/s at this size without a cap.
    VideoEncoder encoder;
    qint64 bytes = 0;
    QObject::connect(&encoder, &VideoEncoder::encoded,
                     [&](const rtmp::MediaFrame& frame) { bytes += frame.payload.size(); });
    QImage noise(320, 240, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int i = 0; i < 30; ++i) {
        for (int y = 0; y < noise.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
            // The seed runs on from pixel to pixel and frame to frame, so no picture resembles the
            // last and prediction between frames saves little. Unsigned overflow wraps, which
            // keeps the sequence the same on each run.
            for (int x = 0; x < noise.width(); ++x) row[x] = (seed = seed * 1664525u + 1013904223u);
        }
        encoder.encode(noise, quint32(i * 100), {320, 240, 10, 8192, 0, 10}, false);
    }
    // Three seconds at 8 KB/s, with room for the first key frame and rate-control slack.
    EXPECT_LT(bytes, 3 * 8192 * 3);
}

TEST(VideoCodec, RoundTripKeepsSizeAndPicture) {
    // Widths off a multiple of 16 too: converting to RGB, libswscale writes whole steps of 16.
    const QList<std::pair<int, int>> sizes = {{160, 120}, {320, 240}, {176, 144},
                                              {200, 120}, {40, 30},   {18, 16}};
    for (const auto& [width, height] : sizes) {
        const auto encoded = encodeFrames({width, height, 15, 0, 80, 15}, 3);
        VideoDecoder decoder;
        QList<QImage> pictures;
        QObject::connect(&decoder, &VideoDecoder::frameDecoded,
                         [&](const QImage& image, quint32) { pictures.append(image); });
        for (const auto& frame : encoded.frames) {
            // The header must be accepted too, although it yields no picture: that is why four
            // messages lead to three pictures below.
            EXPECT_TRUE(decoder.decode(frame.payload, frame.timestamp));
        }
        ASSERT_EQ(pictures.size(), 3) << width;
        EXPECT_EQ(pictures.last().size(), QSize(width, height));
        EXPECT_LT(meanDifference(pictures.last(), quadrants(width, height)), 12.0) << width;
    }
}

TEST(VideoDecoder, RefusesHostilePayloadsSafely) {
    const auto encoded = encodeFrames({160, 120, 15, 0, 80, 15}, 2);
    const QByteArray header = encoded.frames[0].payload;
    const QByteArray key = encoded.frames[1].payload;
    QByteArray lyingLength = key;
    // Byte 5 is the top byte of the first four-byte length, after the five tag bytes, so the
    // claimed length becomes at least 0x7F000000.
    lyingLength[5] = char(0x7F);  // first NAL length far beyond the payload
    QByteArray truncated = key.left(key.size() / 2);
    QByteArray badRecord = header;
    badRecord[5] = 2;  // record version
    // Sixteen bytes keep the tag, the start of the record with the SPS length, and the first three
    // SPS bytes; the rest of the parameter set is replaced.
    QByteArray garbageSps = header.left(16) + QByteArray(64, char(0xFF));
    QByteArray zeroLength = QByteArray::fromHex("1701000000") + QByteArray(8, 0);
    QByteArray flipped = key;
    // Starting at 10 spares the tag, the first length and the first NAL header byte, so the damage
    // begins inside the first unit's data.
    for (qsizetype i = 10; i < flipped.size(); i += 3) flipped[i] = char(~flipped[i]);

    struct Case {
        const char* name;
        bool withHeader;
        QByteArray payload;
    };
    const QList<Case> cases = {
        {"empty", false, {}},
        {"one byte", false, QByteArray(1, 0x17)},
        {"other codec", false, QByteArray::fromHex("1200000000ffff")},
        {"unknown packet type", false, QByteArray::fromHex("1709000000ff")},
        {"picture before header", false, key},
        {"record of another version", false, badRecord},
        {"record cut short", false, header.left(9)},
        {"NAL length beyond the payload", true, lyingLength},
        {"zero NAL length", true, zeroLength},
        {"picture cut in half", true, truncated},
        {"oversized", true, QByteArray(VideoDecoder::kMaxPayload + 1, 0x17)},
    };
    for (const Case& c : cases) {
        VideoDecoder decoder;
        // A picture without a header is refused for that reason alone. Cases about NAL lengths
        // load the sound header first, so that their own fault is what gets judged.
        if (c.withHeader) {
            ASSERT_TRUE(decoder.decode(header, 0));
        }
        EXPECT_FALSE(decoder.decode(c.payload, 40)) << c.name;
    }
    // Garbage parameter sets and flipped bits may or may not decode; they must only not bring
    // the decoder down, and a sound stream afterwards decodes again.
    VideoDecoder decoder;
    decoder.decode(garbageSps, 0);
    decoder.decode(key, 20);
    decoder.decode(header, 0);
    decoder.decode(flipped, 40);
    // No header is sent again here: the sound one given before the flipped picture must still be
    // in force.
    EXPECT_TRUE(decoder.decode(key, 80));
}

// A played stream is shown in the range and matrix it names, whoever published it: full-range
// black and white reach 0 and 255 and its greys are not stretched, BT.709 colours are not
// read as BT.601.
TEST(VideoDecoder, ShowsAStreamInItsOwnRangeAndMatrix) {
    struct Case {
        const char* label;
        AVColorRange range;
        AVColorSpace matrix;
        Yuv samples;
        QColor shown;
    };
    // The samples tell a right reading from a wrong one. Full-range greys 16 and 235 would turn
    // into 0 and 255 if read as limited. Limited 30 gives (30 - 16) * 255 / 219, about 16. For
    // BT.709 red, luma is 16 + 219 * 0.2126, about 63.
    const QList<Case> cases = {
        {"full range black", AVCOL_RANGE_JPEG, AVCOL_SPC_BT470BG, {0, 128, 128}, QColor(0, 0, 0)},
        {"full range dark grey",
         AVCOL_RANGE_JPEG,
         AVCOL_SPC_BT470BG,
         {16, 128, 128},
         QColor(16, 16, 16)},
        {"full range light grey",
         AVCOL_RANGE_JPEG,
         AVCOL_SPC_BT470BG,
         {235, 128, 128},
         QColor(235, 235, 235)},
        {"full range white",
         AVCOL_RANGE_JPEG,
         AVCOL_SPC_BT470BG,
         {255, 128, 128},
         QColor(255, 255, 255)},
        {"limited range dark grey",
         AVCOL_RANGE_MPEG,
         AVCOL_SPC_SMPTE170M,
         {30, 128, 128},
         QColor(16, 16, 16)},
        {"BT.709 red", AVCOL_RANGE_MPEG, AVCOL_SPC_BT709, {63, 102, 240}, QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        const QList<QByteArray> messages = foreignStream(c.range, c.matrix, c.samples);
        ASSERT_GE(messages.size(), 2) << c.label;
        VideoDecoder decoder;
        QImage shown;
        QObject::connect(&decoder, &VideoDecoder::frameDecoded,
                         [&](const QImage& image) { shown = image; });
        for (const QByteArray& message : messages)
            EXPECT_TRUE(decoder.decode(message, 0)) << c.label;
        ASSERT_FALSE(shown.isNull()) << c.label;
        // The picture is flat, so the centre stands for all of it and keeps clear of any effect at
        // the edges.
        const QColor at = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
        EXPECT_TRUE(close(at.red(), c.shown.red()) && close(at.green(), c.shown.green()) &&
                    close(at.blue(), c.shown.blue()))
            << c.label << ": " << at.name().toStdString();
    }
}
