/*
 * Runs camera and microphone sources on a scoped backend and examines the messages their sinks
 * receive. Adding the first sink starts the capture and later sinks share it; the device stops
 * once its last consumer has gone. Frames arrive through the event loop, so tests wait on sink
 * sizes or counters before they look at the content. SilenceGate is tested directly, as a sequence
 * of levels.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "CodecTestSupport.h"
#include "platform/media/AudioDecoder.h"
#include "platform/media/CameraStreamSource.h"
#include "platform/media/MicrophoneStreamSource.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/SilenceGate.h"
#include "support/PatternCamera.h"

using namespace media;
using namespace media::test;

namespace {

constexpr int kWaitMs = 5000;

// Loudest sample after decoding; 0 when the list is empty or nothing decodes.
int peakOf(const QList<rtmp::MediaFrame>& frames) {
    AudioDecoder decoder;
    int peak = 0;
    QObject::connect(&decoder, &AudioDecoder::samplesDecoded, [&](const QByteArray& pcm, int, int) {
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
            qint16 s;
            std::memcpy(&s, pcm.constData() + i, 2);
            peak = std::max(peak, std::abs(int(s)));
        }
    });
    for (const auto& frame : frames) decoder.decode(frame.payload, frame.timestamp);
    return peak;
}

}  // namespace

TEST(CameraStreamSource, OneCaptureFeedsEverySinkFromAKeyFrame) {
    // Declared first so that it outlives the sinks and everything else that uses its devices.
    ScopedMediaBackend scope;
    Camera* camera = scope.backend().defaultCamera();
    camera->setMode(160, 120, 15);
    // At 15 pictures a second this is two seconds between key frames, so a sink joining after ten
    // messages gets one early only if its arrival asks for it.
    camera->setKeyFrameInterval(30);
    CameraStreamSource* source = CameraStreamSource::of(camera);
    // One source per camera is what lets all sinks share a single capture.
    EXPECT_EQ(CameraStreamSource::of(camera), source);

    // A view that shows the camera directly is a consumer too.
    int viewFrames = 0;
    // acquire and release count consumers, so the camera must stay active after the last sink has
    // gone and stop at the matching release below.
    camera->acquire();
    QObject::connect(camera, &Camera::frameReady, [&] { ++viewFrames; });

    RecordingSink first;
    RecordingSink second;
    source->addSink(&first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.frames.size() >= 10; }, kWaitMs));
    source->addSink(&second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.frames.size() >= 5; }, kWaitMs));
    // The late sink starts with the header and a key frame, well before the interval's next.
    EXPECT_TRUE(isSequenceHeader(second.frames[0]));
    EXPECT_TRUE(isKeyPicture(second.frames[1]));

    source->removeSink(&first);
    // Five more messages prove that removing one sink did not stop the stream for the other.
    const qsizetype before = second.frames.size();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.frames.size() >= before + 5; }, kWaitMs));
    source->removeSink(&second);
    EXPECT_TRUE(camera->isActive());  // the view still holds it
    EXPECT_GT(viewFrames, 10);
    camera->release();
    EXPECT_FALSE(camera->isActive());

    QList<quint32> stamps;
    for (const auto& frame : second.frames) {
        // Only pictures have to rise strictly in time, so headers are left out of the timing
        // check.
        if (!isSequenceHeader(frame)) stamps.append(frame.timestamp);
    }
    for (int i = 1; i < stamps.size(); ++i) EXPECT_GT(stamps[i], stamps[i - 1]);
    // n stamps span n - 1 steps, and averaging them evens out the jitter of single frames. The
    // target is about 66.7 ms.
    const double meanStep = double(stamps.last() - stamps.first()) / (stamps.size() - 1);
    EXPECT_NEAR(meanStep, 1000.0 / 15, 15.0);
}

TEST(CameraStreamSource, ResyncSendsTheHeaderAgain) {
    ScopedMediaBackend scope;
    Camera* camera = scope.backend().defaultCamera();
    CameraStreamSource* source = CameraStreamSource::of(camera);
    RecordingSink sink;
    source->addSink(&sink);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.frames.size() >= 3; }, kWaitMs));
    // Cleared so that index 0 is what resync brings and not the header from joining.
    sink.frames.clear();
    source->resync(&sink);
    // No wait comes before this check: resync must hand over the header during the call. The key
    // picture can come only with a later capture, so that one is waited for.
    ASSERT_FALSE(sink.frames.isEmpty());
    EXPECT_TRUE(isSequenceHeader(sink.frames[0]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.frames.size() >= 2; }, kWaitMs));
    EXPECT_TRUE(isKeyPicture(sink.frames[1]));
    source->removeSink(&sink);
}

// A frame that cannot be converted (here a Motion-JPEG frame that does not decode) encodes
// nothing; the key frame a joiner asked for must come with the next picture all the same, not
// a whole key frame interval later.
TEST(CameraStreamSource, AJoinersKeyFrameOutlivesAFrameThatFailsToConvert) {
    ScopedMediaBackend scope;
    PatternCamera camera(160, 120, scope.backend().permission(DeviceKind::Camera));
    // Far more pictures than this test pushes, so no scheduled key frame can stand in for the one
    // the joiner asked for.
    camera.setKeyFrameInterval(300);
    CameraStreamSource* source = CameraStreamSource::of(&camera);
    RecordingSink first;
    source->addSink(&first);
    // Each picture is pushed once the last is encoded (or dropped), so none is lost on the way.
    const auto pushAndWait = [&](const std::function<void()>& push) {
        // Both counters are read before the push, so even an outcome that arrives at once is
        // noticed.
        const qsizetype frames = first.frames.size();
        const qint64 dropped = source->droppedFrames();
        push();
        return QTest::qWaitFor(
            [&] { return first.frames.size() > frames || source->droppedFrames() > dropped; },
            kWaitMs);
    };
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pushAndWait([&] { camera.push(); }));
    ASSERT_TRUE(isSequenceHeader(first.frames[0]));

    QVideoFrame garbled(QVideoFrameFormat(QSize(160, 120), QVideoFrameFormat::Format_Jpeg));
    ASSERT_TRUE(garbled.map(QVideoFrame::WriteOnly));
    // One repeated byte contains no JPEG start marker, so the frame maps and has the right size
    // but cannot be decoded.
    std::memset(garbled.bits(0), 0x5A, size_t(garbled.mappedBytes(0)));
    garbled.unmap();
    RecordingSink late;
    source->addSink(&late);
    // The first frame after the late sink joined, so it is the one that meets the pending key
    // frame request.
    camera.push(garbled);
    // The drop of the garbled frame can end the first wait before the good picture is encoded,
    // hence up to three pushes. The key frame must still be the sink's first picture.
    for (int i = 0; i < 3 && late.frames.size() < 2; ++i) {
        ASSERT_TRUE(pushAndWait([&] { camera.push(); }));
    }
    ASSERT_GE(late.frames.size(), 2);
    EXPECT_TRUE(isSequenceHeader(late.frames[0]));
    EXPECT_TRUE(isKeyPicture(late.frames[1]));
    source->removeSink(&late);
    source->removeSink(&first);
}

// The encoder as a publishing stream runs it, read back from what it writes: x264's own record
// of its options in the first picture, and the profile in the sequence header.
TEST(CameraStreamSource, EncodesWithTheVeryFastZeroLatencyBaselineSettings) {
    struct Case {
        const char* name;
        int bandwidth;
        int quality;
        QString rateControl;
    };
    // The setting that is not 0 picks the rate control: a bandwidth gives a constant bit rate, a
    // quality gives a constant rate factor.
    const QList<Case> cases = {
        {"bandwidth", 16384, 0, u"cbr"_qs},
        {"quality", 0, 80, u"crf"_qs},
    };
    for (const Case& c : cases) {
        // A new backend for each case, so one case's camera settings cannot reach the next.
        ScopedMediaBackend scope;
        Camera* camera = scope.backend().defaultCamera();
        camera->setMode(640, 480, 15);
        camera->setQuality(c.bandwidth, c.quality);
        CameraStreamSource* source = CameraStreamSource::of(camera);
        RecordingSink sink;
        source->addSink(&sink);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sink.frames.size() >= 2; }, kWaitMs)) << c.name;
        source->removeSink(&sink);

        // Skips the five bytes of FLV video header: frame and codec, packet type, and three of
        // composition time. What follows is the AVC configuration record, whose second byte is the
        // profile.
        const QByteArray record = sink.frames[0].payload.mid(5);
        ASSERT_GT(record.size(), 1);
        EXPECT_EQ(quint8(record[1]), 66) << c.name << ": baseline profile";
        const QMap<QString, QString> options = x264Options(sink.frames[1].payload);
        ASSERT_FALSE(options.isEmpty()) << c.name;
        const QList<std::pair<QString, QString>> expected = {
            // baseline: no CABAC, no 8x8 transform, no B-frames
            {u"cabac"_qs, u"0"_qs}, {u"8x8dct"_qs, u"0"_qs}, {u"bframes"_qs, u"0"_qs},
            // veryfast
            {u"trellis"_qs, u"0"_qs}, {u"subme"_qs, u"2"_qs}, {u"ref"_qs, u"1"_qs},
            {u"me"_qs, u"hex"_qs}, {u"mixed_ref"_qs, u"0"_qs},
            // zerolatency: no macroblock tree, no look-ahead
            {u"mbtree"_qs, u"0"_qs},
            // key frames on the interval only
            {u"scenecut"_qs, u"0"_qs}, {u"keyint"_qs, u"15"_qs},
            {u"rc"_qs, c.rateControl},
        };
        // A missing option reads as an empty string and so fails here instead of passing
        // unnoticed. The test sets no key frame interval, so keyint 15 is the camera's own
        // default.
        for (const auto& [name, value] : expected)
            EXPECT_EQ(options.value(name), value) << c.name << ": " << name.toStdString();
        // x264 lists this option only when macroblock tree or a rate buffer is in use, so the
        // quality case may lack it.
        if (options.contains(u"rc_lookahead"_qs)) {
            EXPECT_EQ(options.value(u"rc_lookahead"_qs), u"0"_qs) << c.name;
        }
    }
}

TEST(SilenceGate, SuppressesOnlyLastingQuietAtAGainAboveZero) {
    struct Step {
        int level;
        int gain;
        bool admitted;
    };
    struct Case {
        const char* name;
        int silenceLevel;
        int timeoutMs;
        QList<Step> steps;
    };
    // Each step stands for 20 ms. With a time-out of 60, two quiet steps reach 40 and pass, and
    // the third reaches 60 and is refused. A level equal to the threshold counts as sound, as the
    // 10 against 10 shows. Gain 0 passes whatever the level, but the same quiet at gain 50 is
    // refused at once.
    const QList<Case> cases = {
        {"quiet until the time-out", 10, 60, {{5, 50, true}, {5, 50, true}, {5, 50, false}}},
        {"sound reopens at once", 10, 40, {{5, 50, true}, {5, 50, false}, {30, 50, true}}},
        {"level zero never suppresses", 0, 0, {{0, 50, true}, {0, 50, true}}},
        {"zero time-out suppresses at once", 10, 0, {{5, 50, false}, {10, 50, true}}},
        {"gain zero keeps sending", 10, 0, {{0, 0, true}, {0, 0, true}, {0, 50, false}}},
    };
    for (const Case& c : cases) {
        // One gate for all steps of a case, because the quiet time adds up from call to call.
        SilenceGate gate;
        for (int i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            EXPECT_EQ(gate.admit(s.level, s.gain, c.silenceLevel, c.timeoutMs, 20), s.admitted)
                << c.name << " step " << i;
        }
    }
}

TEST(MicrophoneStreamSource, GainZeroSendsSilenceWhileQuietSoundIsSuppressed) {
    struct Case {
        const char* name;
        int gain;
        int silenceLevel;
        bool expectPackets;
        bool expectSound;
    };
    // Gain 0 must still send packets, only silent ones, while a tone under the threshold must send
    // none at all.
    const QList<Case> cases = {
        {"muted by gain", 0, 10, true, false},
        {"tone above the level", 50, 10, true, true},
        {"tone below the level", 50, 100, false, false},
    };
    for (const Case& c : cases) {
        ScopedMediaBackend scope;
        Microphone* microphone = scope.backend().defaultMicrophone();
        microphone->setCodec(u"Speex"_qs);
        microphone->setGain(c.gain);
        // With a time-out of 0 a quiet tone is held back from its first chunk, so the last case
        // can demand an entirely empty sink.
        microphone->setSilenceLevel(c.silenceLevel, 0);
        MicrophoneStreamSource* source = MicrophoneStreamSource::of(microphone);
        RecordingSink sink;
        // Counts captured chunks ahead of the gate. In the case that expects no packets, this is
        // the only proof that sound was coming in.
        QSignalSpy chunks(microphone, &Microphone::samplesReady);
        source->addSink(&sink);
        EXPECT_TRUE(microphone->isActive());
        // Chunks enough for the gate to open; what it lets through comes from the encoder.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chunks.count() >= 30; }, 10000)) << c.name;
        if (c.expectPackets) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !sink.frames.isEmpty(); }, 10000)) << c.name;
        }
        source->removeSink(&sink);
        EXPECT_FALSE(microphone->isActive());
        EXPECT_EQ(!sink.frames.isEmpty(), c.expectPackets) << c.name;
        if (c.expectPackets) {
            EXPECT_EQ(quint8(sink.frames[0].payload[0]), 0xB2) << c.name;
            // Tells the decoded tone from encoded silence, with room for what the codec loses.
            EXPECT_EQ(peakOf(sink.frames) > 2000, c.expectSound) << c.name;
        }
    }
}
