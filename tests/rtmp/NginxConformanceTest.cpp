/*
 * Plays a stream from a real nginx server, to show that the client works with more than the
 * loopback server of the other tests. The order is fixed: the server starts, the test stream is
 * published, then the client connects and plays until metadata, decoder configuration and a key
 * frame have all arrived.
 */
#include <gtest/gtest.h>

#include "RtmpLoopback.h"
#include "platform/rtmp/NetStream.h"
#include "support/RtmpNginxFixture.h"

using namespace rtmp;
using namespace rtmp::test;

namespace {

// Limit for each wait on the external server, in milliseconds.
constexpr int kTimeoutMs = 20000;

// FLV video tag bodies: frame type and codec in the first byte, AVC packet type in the second.
bool isAvcSequenceHeader(const QByteArray& tag) {
    // The FLV header of an AVC tag takes 5 bytes: the two checked here and a three-byte
    // composition time. A longer tag therefore carries data.
    return tag.size() > 5 && quint8(tag[0]) == 0x17 && tag[1] == 0;
}
bool isAvcKeyFrame(const QByteArray& tag) {
    // 0x17 joins frame type 1, a key frame, with codec 7, AVC; packet type 1 is coded picture
    // data.
    return tag.size() > 5 && quint8(tag[0]) == 0x17 && tag[1] == 1;
}

}  // namespace

TEST(NginxConformance, PlaysAPublishedStreamWithMetadataAndKeyFrames) {
    const QString missing = RtmpNginxFixture::missingTools();
    // Without the needed tools the test is skipped and doesn't count as failed.
    if (!missing.isEmpty()) GTEST_SKIP() << "not installed: " << missing.toStdString();
    RtmpNginxFixture nginx;
    ASSERT_TRUE(nginx.start()) << nginx.error().toStdString() << nginx.diagnostics().toStdString();
    ASSERT_TRUE(nginx.publishTestStream()) << nginx.error().toStdString();

    NetConnection connection;
    StatusLog connectionLog;
    connectionLog.watch(&connection);
    connection.connect(nginx.url(u"live"_qs), {QVariantMap{{u"token"_qs, u"x"_qs}}});
    ASSERT_TRUE(waitUntil([&] { return !connectionLog.codes.isEmpty(); }, kTimeoutMs));
    ASSERT_EQ(connectionLog.codes.first(), u"NetConnection.Connect.Success"_qs)
        << nginx.diagnostics().toStdString();
    EXPECT_EQ(connectionLog.last.value(u"objectEncoding"_qs).toDouble(), 3.0);

    NetStream stream(&connection);
    StatusLog streamLog;
    streamLog.watch(&stream);
    QVariantMap metaData;
    bool sequenceHeader = false;
    bool keyFrame = false;
    // Connected before play(), since metadata and configuration can come ahead of the first
    // picture and might otherwise be missed.
    QObject::connect(&stream, &NetStream::dataReceived,
                     [&](const QString& name, const QVariantList& args) {
                         if (name == u"onMetaData"_qs) metaData = args.value(0).toMap();
                     });
    QObject::connect(&stream, &NetStream::videoReceived, [&](quint32, const QByteArray& tag) {
        // The flags stay set once seen, so the order of the tags doesn't matter.
        sequenceHeader = sequenceHeader || isAvcSequenceHeader(tag);
        keyFrame = keyFrame || isAvcKeyFrame(tag);
    });
    stream.play(u"test"_qs);
    // Kept in a variable so that a timeout can print which of the three didn't arrive.
    const bool complete =
        waitUntil([&] { return sequenceHeader && keyFrame && !metaData.isEmpty(); }, kTimeoutMs);
    ASSERT_TRUE(complete) << "header " << sequenceHeader << " key " << keyFrame << " meta "
                          << !metaData.isEmpty() << "\n"
                          << nginx.diagnostics().toStdString();
    EXPECT_TRUE(streamLog.has(u"NetStream.Play.Start"_qs));
    EXPECT_EQ(metaData.value(u"width"_qs).toDouble(), 320.0);
    EXPECT_EQ(metaData.value(u"height"_qs).toDouble(), 240.0);
    EXPECT_TRUE(connection.connected());

    stream.close();
    connection.close();
}
