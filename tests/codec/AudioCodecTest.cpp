/*
 * Sends a generated tone through AudioEncoder and back through AudioDecoder, checking tag bytes,
 * rates, loudness and timestamps, then feeds the decoder malformed payloads. tone makes the
 * samples, encodeTone cuts them into chunks and collects the packets, and decodeAll sums up what
 * comes back. The helpers run no event loop, so both codecs must deliver their signals during the
 * encode or decode call itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/media/AudioDecoder.h"
#include "platform/media/AudioEncoder.h"
#include "platform/media/FlvAudioTag.h"

using namespace media;

namespace {

// Mono 16-bit samples of a 440 Hz sine. At 8000 Hz, 20 ms gives 160 samples in 320 bytes;
// amplitude 0.5 peaks near 16384.
QByteArray tone(int sampleRate, int ms, double amplitude = 0.5) {
    const int count = sampleRate * ms / 1000;
    QByteArray pcm(count * 2, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const auto sample =
            qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * 440 * i / sampleRate)));
        std::memcpy(pcm.data() + i * 2, &sample, 2);
    }
    return pcm;
}

QList<rtmp::MediaFrame> encodeTone(const AudioEncoder::Settings& settings, int ms = 1000,
                                   double amplitude = 0.5) {
    AudioEncoder encoder;
    QList<rtmp::MediaFrame> frames;
    QObject::connect(&encoder, &AudioEncoder::encoded,
                     [&](const rtmp::MediaFrame& frame) { frames.append(frame); });
    const QByteArray pcm = tone(settings.sampleRate, ms, amplitude);
    // Dividing before doubling keeps the size even, so no sample is split between chunks: 11025 /
    // 50 is 220 samples, 440 bytes.
    const qsizetype chunk = settings.sampleRate / 50 * 2;  // 20 ms, as microphones deliver
    for (qsizetype at = 0; at < pcm.size(); at += chunk) {
        // The timestamp follows from the byte offset: at 16000 Hz the second chunk starts at byte
        // 640, sample 320, which is 20 ms, so it is stamped 520. The base of 500 shows that stamps
        // come from the caller and not from zero.
        encoder.encode(pcm.mid(at, chunk), settings.sampleRate,
                       quint32(500 + at / 2 * 1000 / settings.sampleRate), settings);
    }
    return frames;
}

struct Decoded {
    // Samples per channel, so the count compares directly with a sample rate.
    qint64 frames = 0;
    int rate = 0;
    int peak = 0;
    int failures = 0;
};

Decoded decodeAll(const QList<rtmp::MediaFrame>& frames) {
    AudioDecoder decoder;
    Decoded out;
    QObject::connect(&decoder, &AudioDecoder::samplesDecoded,
                     [&](const QByteArray& pcm, int rate, int channels) {
                         out.frames += pcm.size() / (2 * channels);
                         out.rate = rate;
                         for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
                             qint16 s;
                             std::memcpy(&s, pcm.constData() + i, 2);
                             // Taken as an int, since the magnitude of -32768 does not fit in 16
                             // bits.
                             out.peak = std::max(out.peak, std::abs(int(s)));
                         }
                     });
    for (const auto& frame : frames) {
        if (!decoder.decode(frame.payload, frame.timestamp)) ++out.failures;
    }
    return out;
}

}  // namespace

TEST(AudioEncoder, CodecNamesRatesAndTagBytes) {
    struct Case {
        const char* codec;
        int micRate;
        quint8 header;
        int decodedRate;
    };
    // The header's high four bits give the format and the next two a rate index: 0x66, 0x6A and
    // 0x6E differ only there, for 11025, 22050 and 44100. Speex decodes at 16000 whatever the
    // microphone rate, and its name matches in either case. Nellymoser at 5512 is sent as 8000,
    // and an unknown name gets the Nellymoser header.
    const QList<Case> cases = {
        {"Speex", 8000, 0xB2, 16000},       {"speex", 44100, 0xB2, 16000},
        {"Nellymoser", 8000, 0x52, 8000},   {"Nellymoser", 16000, 0x42, 16000},
        {"Nellymoser", 11025, 0x66, 11025}, {"Nellymoser", 22050, 0x6A, 22050},
        {"Nellymoser", 44100, 0x6E, 44100}, {"Nellymoser", 5512, 0x52, 8000},
        {"NoSuchCodec", 8000, 0x52, 8000},  {"", 16000, 0x42, 16000},
    };
    for (const Case& c : cases) {
        const auto frames = encodeTone({QString::fromLatin1(c.codec), c.micRate, 6, 2});
        // Without a packet the loop below would check nothing and pass.
        ASSERT_FALSE(frames.isEmpty()) << c.codec << " " << c.micRate;
        for (const auto& frame : frames) {
            EXPECT_EQ(frame.kind, rtmp::MediaFrame::Kind::Audio);
            ASSERT_EQ(quint8(frame.payload[0]), c.header) << c.codec << " " << c.micRate;
        }
        const Decoded decoded = decodeAll(frames);
        EXPECT_EQ(decoded.failures, 0) << c.codec << " " << c.micRate;
        EXPECT_EQ(decoded.rate, c.decodedRate) << c.codec << " " << c.micRate;
        // Most of the second comes back (codec delay and a partial last packet aside).
        EXPECT_GT(decoded.frames, c.decodedRate * 8 / 10) << c.codec << " " << c.micRate;
        // Well under the input peak of about 16384, which leaves room for coding loss but still
        // rules out silence.
        EXPECT_GT(decoded.peak, 4000) << c.codec << " " << c.micRate;
    }
}

TEST(AudioEncoder, SpeexGroupsFramesPerPacketOnTheSampleClock) {
    for (int perPacket : {1, 2, 4}) {
        const auto frames = encodeTone({u"Speex"_qs, 16000, 6, perPacket});
        // One second is fifty 20 ms frames.
        EXPECT_NEAR(frames.size(), 50 / perPacket, 1) << perPacket;
        for (int i = 1; i < frames.size(); ++i) {
            // Four frames per packet must step by exactly 80 ms, with no drift from how the input
            // was cut into chunks.
            EXPECT_EQ(frames[i].timestamp - frames[i - 1].timestamp, quint32(20 * perPacket));
        }
        EXPECT_GE(frames.first().timestamp, 500u);
    }
}

TEST(AudioEncoder, ATimeGapStartsAFreshTimeLine) {
    AudioEncoder encoder;
    QList<quint32> stamps;
    QObject::connect(&encoder, &AudioEncoder::encoded,
                     [&](const rtmp::MediaFrame& frame) { stamps.append(frame.timestamp); });
    const AudioEncoder::Settings settings{u"Speex"_qs, 16000, 6, 1};
    const QByteArray chunk = tone(16000, 100);
    encoder.encode(chunk, 16000, 1000, settings);
    // The first chunk ends at 1100, so this one leaves a gap of 3900 ms. Stamps that merely
    // counted samples would go on from 1100; the last must fall within this chunk's own 100 ms.
    encoder.encode(chunk, 16000, 5000, settings);
    ASSERT_FALSE(stamps.isEmpty());
    EXPECT_GE(stamps.last(), 5000u);
    EXPECT_LT(stamps.last(), 5100u);
}

TEST(AudioDecoder, RefusesHostilePayloadsSafely) {
    // The byte after the AAC header tells a config (00) from raw data (01).
    const auto aacConfig = QByteArray::fromHex("af001210");
    struct Case {
        const char* name;
        QByteArray payload;
    };
    const QList<Case> cases = {
        {"empty", {}},
        {"header only", QByteArray(1, char(0xB2))},
        {"unsupported format", QByteArray::fromHex("72ffffff")},
        {"AAC raw before config", QByteArray::fromHex("af01ffeeddcc")},
        {"AAC with bad packet type", QByteArray::fromHex("af07ffee")},
        {"AAC config of garbage", QByteArray::fromHex("af00ffffffff")},
        {"oversized", QByteArray(AudioDecoder::kMaxPayload + 1, char(0xB2))},
    };
    for (const Case& c : cases) {
        // A new decoder for each case, so no config or codec state carries over.
        AudioDecoder decoder;
        EXPECT_FALSE(decoder.decode(c.payload, 0)) << c.name;
    }
    // Random bodies under every speech header: refused or decoded, never a crash.
    quint32 seed = 7;
    // The fixed seed makes every run use the same bytes. The config goes in first so that raw AAC
    // bodies are not turned away for lack of one, and the sizes include both sides of 64 bytes.
    // The results are ignored because either outcome is allowed.
    for (quint8 header : {0xB2, 0x52, 0x42, 0x6E, 0xAF}) {
        AudioDecoder decoder;
        decoder.decode(aacConfig, 0);
        for (int size : {1, 3, 63, 64, 65, 200, 1000}) {
            QByteArray payload(1, char(header));
            if (header == 0xAF) payload.append(char(1));
            for (int i = 0; i < size; ++i)
                payload.append(char((seed = seed * 1103515245u + 12345u) >> 24));
            decoder.decode(payload, 0);
        }
    }
}
