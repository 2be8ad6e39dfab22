/*
 * Checks the streaming code against independent tools through a real nginx server. In one
 * direction our synthetic publisher sends and ffprobe reports what it received; in the other
 * ffmpeg publishes and our StreamPlayer decodes. Both tests skip when a needed tool is not
 * installed. Publisher and player live on the test's own thread, so the long waits go through
 * QTest::qWaitFor, which keeps the event loop turning; a blocking wait would stall the stream
 * under test.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include "platform/media/CountingAudioPlayback.h"
#include "platform/media/ScopedMediaBackend.h"
#include "platform/media/StreamPlayer.h"
#include "platform/media/SyntheticPartnerPublisher.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "support/RtmpNginxFixture.h"

using namespace media;
using rtmp::test::RtmpNginxFixture;

namespace {

// An upper limit for the qWaitFor calls; they return as soon as their condition holds.
constexpr int kTimeoutMs = 30000;
// Pictures a player may hold in decoding at once.
constexpr int kDecodingAtMost = 8;

// Turns ffprobe's fractions into a number: "30000/1001" gives about 29.97 and a bare "15" is taken
// as 15/1. "0/0", which ffprobe writes for an unknown rate, gives 0 instead of a division by zero.
double rate(const QString& fraction) {
    const QStringList parts = fraction.split(u'/');
    const double denominator = parts.value(1, u"1"_qs).toDouble();
    return denominator > 0 ? parts.value(0).toDouble() / denominator : 0;
}

// The streams ffprobe finds at url, keyed by codec type; empty on failure.
QMap<QString, QJsonObject> probe(const QString& url, QString& log) {
    QProcess ffprobe;
    // The analyze duration is in microseconds, so ffprobe studies about one second of a live
    // stream that would not end by itself.
    ffprobe.start(
        u"ffprobe"_qs,
        {u"-v"_qs, u"error"_qs, u"-analyzeduration"_qs, u"1000000"_qs, u"-show_entries"_qs,
         u"stream=codec_type,codec_name,width,height,avg_frame_rate,r_frame_rate,sample_rate,"
         u"color_range,color_space"_qs,
         u"-of"_qs, u"json"_qs, url});
    // The event loop keeps running, so our publisher goes on sending while ffprobe reads.
    if (!QTest::qWaitFor([&] { return ffprobe.state() == QProcess::NotRunning; }, kTimeoutMs)) {
        // The process is only told to end here; the wait below collects it, so that its output can
        // be read.
        ffprobe.kill();
    }
    ffprobe.waitForFinished(1000);
    // Only standard output is JSON, so it is read apart from the error text and the two are joined
    // just for the log. Output that does not parse gives an empty map.
    const QByteArray out = ffprobe.readAllStandardOutput();
    log = QString::fromUtf8(out + ffprobe.readAllStandardError());
    QMap<QString, QJsonObject> streams;
    for (const QJsonValue& value : QJsonDocument::fromJson(out)[u"streams"_qs].toArray()) {
        // A second stream of the same type would replace the first, which is enough for one video
        // and one audio stream.
        streams.insert(value[u"codec_type"_qs].toString(), value.toObject());
    }
    return streams;
}

}  // namespace

TEST(MediaConformance, NginxCarriesOurCameraAndMicrophoneToFfprobe) {
    const QString missing = RtmpNginxFixture::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << "not installed: " << missing.toStdString();
    struct Case {
        QString codec;
        int rateKhz;
        QString codecName;
        int sampleRate;
    };
    // The rate asked for is not always the rate reported: FLV carries Speex at 16 kHz, whatever
    // the 8 in the options. For Nellymoser the option decides, with 22 standing for 22050 Hz.
    const QList<Case> cases = {{u"Speex"_qs, 8, u"speex"_qs, 16000},
                               {u"Nellymoser"_qs, 8, u"nellymoser"_qs, 8000},
                               {u"Nellymoser"_qs, 22, u"nellymoser"_qs, 22050}};
    RtmpNginxFixture nginx;
    ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
    int n = 0;
    for (const Case& c : cases) {
        SyntheticPartnerPublisher::Options options;
        options.width = 320;
        options.height = 240;
        options.fps = 15;
        options.codec = c.codec;
        options.rateKhz = c.rateKhz;
        SyntheticPartnerPublisher publisher(options);
        // A new name for each case (ours1, ours2, ours3) keeps ffprobe from picking up what is
        // left of the stream before.
        const QString name = u"ours%1"_qs.arg(++n);
        publisher.start(nginx.url(u"live"_qs), name);
        // ffprobe is started only once publishing is under way, so that it finds a live stream
        // under the name.
        ASSERT_TRUE(QTest::qWaitFor([&] { return publisher.isPublishing(); }, kTimeoutMs))
            << nginx.diagnostics().toStdString();
        QString log;
        const auto streams = probe(nginx.url(u"live/"_qs + name), log);
        ASSERT_TRUE(streams.contains(u"video"_qs)) << log.toStdString();
        ASSERT_TRUE(streams.contains(u"audio"_qs)) << log.toStdString();
        const QJsonObject video = streams[u"video"_qs];
        const QJsonObject audio = streams[u"audio"_qs];
        EXPECT_EQ(video[u"codec_name"_qs].toString(), u"h264"_qs);
        EXPECT_EQ(video[u"width"_qs].toInt(), 320);
        EXPECT_EQ(video[u"height"_qs].toInt(), 240);
        // The stream says what the scaler makes of every camera's frames.
        EXPECT_EQ(video[u"color_range"_qs].toString(), u"tv"_qs) << log.toStdString();
        // In ffprobe's words "tv" is limited range and "smpte170m" the BT.601 matrix. A player
        // that assumed other values would show shifted colours.
        EXPECT_EQ(video[u"color_space"_qs].toString(), u"smpte170m"_qs) << log.toStdString();
        // Frames carry their capture times, and the camera drops the ticks a busy machine
        // misses: the average rate may fall short of the camera's, but never exceeds it.
        const double fps = rate(video[u"avg_frame_rate"_qs].toString());
        EXPECT_GT(fps, 0.0) << log.toStdString();
        // The average comes from the timestamps of a short stretch, so it gets a tenth of the rate
        // as margin.
        EXPECT_LE(fps, 15.0 + 1.5) << log.toStdString();
        EXPECT_EQ(audio[u"codec_name"_qs].toString(), c.codecName) << log.toStdString();
        // ffprobe writes the sample rate as a JSON string but width and height as numbers. Calling
        // toInt() straight on the string value would give 0.
        EXPECT_EQ(audio[u"sample_rate"_qs].toString().toInt(), c.sampleRate) << log.toStdString();
        publisher.stop();
    }
}

TEST(MediaConformance, WePlayAndDecodeAStreamFfmpegPublishes) {
    const QString missing = RtmpNginxFixture::missingTools();
    if (!missing.isEmpty()) GTEST_SKIP() << "not installed: " << missing.toStdString();
    struct Case {
        QStringList audio;
        int sampleRate;
    };
    // AAC keeps the 44100 Hz of the generated tone, while the Speex case has ffmpeg resample to
    // 16000, so the player must take the rate from the stream.
    const QList<Case> cases = {
        {{u"-c:a"_qs, u"aac"_qs}, 44100},
        {{u"-c:a"_qs, u"libspeex"_qs, u"-ar"_qs, u"16000"_qs}, 16000},
    };
    ScopedMediaBackend backend;
    // Set before any player exists; the check on the playback's volume further down shows that the
    // player picked it up.
    backend.backend().setVolume(0.5);
    RtmpNginxFixture nginx;
    ASSERT_TRUE(nginx.start()) << nginx.error().toStdString();
    int n = 0;
    for (const Case& c : cases) {
        const QString name = u"theirs%1"_qs.arg(++n);
        QProcess ffmpeg;
        // Puts ffmpeg's error text into the one channel that is read when the test fails.
        ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
        // "-re" sends at real-time pace, as a live camera would. "-g 15" at 15 pictures a second
        // gives a keyframe about once a second, so a player that joins late can soon start
        // decoding.
        ffmpeg.start(u"ffmpeg"_qs,
                     QStringList{u"-hide_banner"_qs, u"-loglevel"_qs,
                                 u"error"_qs,        u"-re"_qs,
                                 u"-f"_qs,           u"lavfi"_qs,
                                 u"-i"_qs,           u"testsrc=size=320x240:rate=15"_qs,
                                 u"-f"_qs,           u"lavfi"_qs,
                                 u"-i"_qs,           u"sine=frequency=440:sample_rate=44100"_qs,
                                 u"-c:v"_qs,         u"libx264"_qs,
                                 u"-preset"_qs,      u"ultrafast"_qs,
                                 u"-g"_qs,           u"15"_qs,
                                 u"-pix_fmt"_qs,     u"yuv420p"_qs,
                                 // One encoder thread: the suites run side by side on every core.
                                 u"-threads"_qs,     u"1"_qs} +
                         c.audio + QStringList{u"-f"_qs, u"flv"_qs, nginx.url(u"live/"_qs + name)});
        ASSERT_TRUE(ffmpeg.waitForStarted(10000));

        rtmp::NetConnection connection;
        connection.connect(nginx.url(u"live"_qs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.connected(); }, kTimeoutMs));
        rtmp::NetStream stream(&connection);
        // The stream's own clock: the timestamp, in milliseconds, of the latest audio message.
        quint32 heardUpTo = 0;
        QObject::connect(&stream, &rtmp::NetStream::audioReceived, &stream,
                         [&](quint32 timestamp) { heardUpTo = timestamp; });
        // Attached before play(), so the player is there for the first messages of the stream.
        StreamPlayer player(stream);
        stream.play(name);
        // The cast is unchecked. It relies on the scoped backend above handing the player a
        // CountingAudioPlayback.
        auto& playback = static_cast<CountingAudioPlayback&>(player.audioPlayback());
        // Ten pictures are about two thirds of a second of video. Asking for sound in the same
        // condition means that neither can pass alone.
        const bool complete = QTest::qWaitFor(
            [&] { return player.videoSink().frameCount() >= 10 && playback.framesPlayed() > 8000; },
            kTimeoutMs);
        ASSERT_TRUE(complete) << "frames " << player.videoSink().frameCount() << " samples "
                              << playback.framesPlayed() << "\n"
                              << QString::fromUtf8(ffmpeg.readAll()).toStdString();
        EXPECT_EQ(player.videoSink().lastFrame().size(), QSize(320, 240));
        EXPECT_EQ(playback.lastSampleRate(), c.sampleRate);
        EXPECT_EQ(playback.volume(), 0.5);
        // The source is a sine tone, so a decoder that put out silence would fail here although
        // its sample count went up.
        EXPECT_GT(playback.peak(), 1000);
        EXPECT_EQ(player.rejectedPayloads(), 0);

        // Video switched off: over two seconds of the stream, only the few pictures already
        // decoding may still show, while sound goes on.
        player.receiveVideo(false);
        // The counts are taken right after the switch and compared two seconds of stream time
        // later. That stretch carries about 30 pictures, far more than the 8 allowed, so video
        // that kept running would be caught. Measuring by timestamps keeps a slow machine from
        // shortening the stretch.
        const quint32 switchedAt = heardUpTo;
        const qint64 frames = player.videoSink().frameCount();
        const qint64 samples = playback.framesPlayed();
        ASSERT_TRUE(QTest::qWaitFor([&] { return heardUpTo >= switchedAt + 2000; }, kTimeoutMs));
        EXPECT_LE(player.videoSink().frameCount(), frames + kDecodingAtMost);
        EXPECT_TRUE(QTest::qWaitFor([&] { return playback.framesPlayed() > samples; }, kTimeoutMs));

        stream.close();
        connection.close();
        // The generated inputs have no end, so ffmpeg has to be killed; the wait then lets it
        // finish before its QProcess is destroyed.
        ffmpeg.kill();
        ffmpeg.waitForFinished(5000);
    }
}
