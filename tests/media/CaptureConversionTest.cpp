/*
 * Checks two steps between a capture device and the program: choosing a device format for a
 * requested size and rate, and turning captured audio into mono 16-bit samples at another rate.
 * Both are table-driven, with inputs small enough to work out by hand. The choice tests share one
 * format list and identify a format by its index in it. The conversion tests reset a converter
 * with the input format and output rate before feeding it bytes, and a separate test feeds one
 * stream in pieces to check what the converter keeps between calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/media/CaptureModeChooser.h"
#include "platform/media/PcmConverter.h"

namespace {

using media::CaptureModeChooser;

// The expected value is an index into kFormats, and rate is the frame rate that the chosen format
// should then run at.
struct ChoiceCase {
    const char* label;
    int width;
    int height;
    double fps;
    bool favorArea;
    int expected;
    double rate;
};

const QList<CaptureModeChooser::Format> kFormats = {
    {640, 480, 5, 30},    // 0
    {1280, 720, 5, 10},   // 1
    {1280, 720, 30, 60},  // 2
    {320, 240, 5, 30},    // 3
};

class CaptureModes : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CaptureModes, PickTheNearestFormat) {
    const auto& c = GetParam();
    const int chosen = CaptureModeChooser::choose(kFormats, c.width, c.height, c.fps, c.favorArea);
    // Must stop the test on a mismatch, because the next line uses the result as an index and
    // choose can return -1.
    ASSERT_EQ(chosen, c.expected);
    EXPECT_DOUBLE_EQ(CaptureModeChooser::rateFor(kFormats[chosen], c.fps), c.rate);
}

// With favorArea the size decides first: 352x288 is 101376 pixels, nearer to 320x240 (76800) than
// to 640x480 (307200), so index 3 wins. Between the two 1280x720 entries the rate decides, 8
// falling within 5 to 10. Without favorArea the rate leads: 24 fits neither 1280x720 entry, so
// 640x480 is taken, and 90 goes to the format reaching 60 and is clamped to that.
INSTANTIATE_TEST_SUITE_P(Table, CaptureModes,
                         ::testing::Values(ChoiceCase{"exact", 640, 480, 15, true, 0, 15},
                                           ChoiceCase{"nearestArea", 352, 288, 15, true, 3, 15},
                                           ChoiceCase{"areaThenRate", 1280, 720, 30, true, 2, 30},
                                           ChoiceCase{"rateClamped", 1280, 720, 8, true, 1, 8},
                                           ChoiceCase{"rateFirst", 1280, 720, 24, false, 0, 24},
                                           ChoiceCase{"rateAboveAll", 320, 240, 90, false, 2, 60}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CaptureModesEmpty, ChooseNothing) {
    EXPECT_EQ(CaptureModeChooser::choose({}, 640, 480, 15, true), -1);
}

QAudioFormat formatOf(QAudioFormat::SampleFormat sampleFormat, int channels, int rate) {
    QAudioFormat f;
    f.setSampleFormat(sampleFormat);
    f.setChannelCount(channels);
    f.setSampleRate(rate);
    return f;
}

// Lays the values out in the machine's own byte order, without padding between them.
template <class T>
QByteArray bytesOf(std::initializer_list<T> values) {
    QByteArray out;
    for (T v : values) out.append(reinterpret_cast<const char*>(&v), sizeof v);
    return out;
}

// Copies instead of casting the pointer, so the byte array's alignment does not matter. An odd
// last byte is dropped by the division.
QList<qint16> samples(const QByteArray& pcm) {
    QList<qint16> out(pcm.size() / 2);
    std::memcpy(out.data(), pcm.constData(), size_t(out.size()) * 2);
    return out;
}

struct ConversionCase {
    const char* label;
    QAudioFormat input;
    int outputRate;
    QByteArray bytes;
    QList<qint16> expected;
};

class PcmConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(PcmConversion, GivesMono16AtTheOutputRate) {
    const auto& c = GetParam();
    media::PcmConverter converter;
    converter.reset(c.input, c.outputRate);
    EXPECT_EQ(samples(converter.convert(c.bytes)), c.expected);
}

// In floatStereoHalved, four stereo frames become two samples: frames 0 and 2 are kept, and only
// their left values 1.0 and -1.0 count. In uint8Doubled, 128 is silence and 255 gives (255 - 128)
// * 256 = 32512, each written twice. In int32 the upper 16 bits remain, so -0x10000 becomes -1.
INSTANTIATE_TEST_SUITE_P(Table, PcmConversion,
                         ::testing::Values(ConversionCase{"int16Same",
                                                          formatOf(QAudioFormat::Int16, 1, 8000),
                                                          8000,
                                                          bytesOf<qint16>({1, -2, 300}),
                                                          {1, -2, 300}},
                                           ConversionCase{"floatStereoHalved",
                                                          formatOf(QAudioFormat::Float, 2, 16000),
                                                          8000,
                                                          bytesOf<float>({1.0f, 0.f, 0.5f, 0.f,
                                                                          -1.0f, 0.f, 0.25f, 0.f}),
                                                          {32767, -32767}},
                                           ConversionCase{"uint8Doubled",
                                                          formatOf(QAudioFormat::UInt8, 1, 4000),
                                                          8000,
                                                          bytesOf<quint8>({128, 255}),
                                                          {0, 0, 32512, 32512}},
                                           ConversionCase{"int32",
                                                          formatOf(QAudioFormat::Int32, 1, 8000),
                                                          8000,
                                                          bytesOf<qint32>({0x7fff0000, -0x10000}),
                                                          {32767, -1}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PcmConversionStream, SplitChunksConvertLikeOne) {
    const auto input = formatOf(QAudioFormat::Int16, 2, 44100);
    QByteArray whole;
    for (int i = 0; i < 441; ++i) whole.append(bytesOf<qint16>({qint16(i), qint16(-i)}));

    media::PcmConverter once;
    once.reset(input, 8000);
    const QByteArray expected = once.convert(whole);

    media::PcmConverter split;
    split.reset(input, 8000);
    QByteArray pieces;
    // A stereo frame is 4 bytes, so pieces of 7 cut through frames and even through single
    // samples. The output matches only if leftover bytes and the resampling position carry over
    // from one call to the next.
    for (qsizetype at = 0; at < whole.size(); at += 7) pieces += split.convert(whole.mid(at, 7));
    EXPECT_EQ(pieces, expected);
    // 441 frames at 44100 Hz last 10 ms, which is 80 samples at 8000 Hz.
    EXPECT_EQ(expected.size() / 2, 80);
}

}  // namespace
