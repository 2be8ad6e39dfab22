/*
 * Publishes and plays streams over loopback connections: frames go from a FakeSource into the
 * publishing NetStream, through the server, and out of the player's signals. A stream has id 0
 * until the server answers its createStream, and several tests close, replay or destroy it on
 * either side of that moment. Status codes tell when a publish or play has taken effect, and a
 * short extra wait catches messages that should not come. The last tests cover connections that
 * give a stream no server to talk to.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "RtmpLoopback.h"
#include "platform/rtmp/LocalConnection.h"
#include "platform/rtmp/NetStream.h"

using namespace rtmp;
using namespace rtmp::test;

TEST(NetStream, PublishedFramesReachThePlayer) {
    TwoClients clients;

    FakeSource camera;
    FakeSource microphone;
    NetStream out(clients.publisher.get());
    StatusLog outLog;
    outLog.watch(&out);
    out.attachCamera(&camera);
    out.attachAudio(&microphone);
    out.publish(u"cam1"_qs);
    // A play of a name nobody publishes is answered with StreamNotFound, so the publisher has to
    // be running before the player starts.
    ASSERT_TRUE(waitUntil([&] { return outLog.has(u"NetStream.Publish.Start"_qs); }));

    NetStream in(clients.player.get());
    StatusLog inLog;
    inLog.watch(&in);
    QList<QPair<quint32, QByteArray>> video;
    QList<QPair<quint32, QByteArray>> audio;
    QObject::connect(&in, &NetStream::videoReceived, [&](quint32 ts, const QByteArray& payload) {
        video.append({ts, payload});
    });
    QObject::connect(&in, &NetStream::audioReceived, [&](quint32 ts, const QByteArray& payload) {
        audio.append({ts, payload});
    });
    in.receiveAudio(true);
    in.play(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return inLog.has(u"NetStream.Play.Start"_qs); }));

    // RTMP's default chunk is 128 bytes, so unless a larger size is set this frame of 9002 bytes
    // crosses in many chunks. The whole payload is compared to show that it is joined again
    // without loss.
    const QByteArray keyFrame = QByteArray("\x17\x00", 2) + QByteArray(9000, 'k');
    camera.emitFrame({MediaFrame::Kind::Video, 40, keyFrame});
    microphone.emitFrame({MediaFrame::Kind::Audio, 41, QByteArray("\xb2\x01", 2)});
    ASSERT_TRUE(waitUntil([&] { return !video.isEmpty() && !audio.isEmpty(); }));
    EXPECT_EQ(video[0], qMakePair(quint32(40), keyFrame));
    EXPECT_EQ(audio[0], qMakePair(quint32(41), QByteArray("\xb2\x01", 2)));

    // close() takes the stream out of the source's sinks, so a source that stays in use no longer
    // calls into it.
    out.close();
    EXPECT_TRUE(camera.sinks.isEmpty());
    camera.emitFrame({MediaFrame::Kind::Video, 80, keyFrame});  // nowhere to go now
}

// A player keeps its stream object across a refresh: closed, then played again, it carries the
// new play, and a second close and play (also before the server answered) still work.
TEST(NetStream, AClosedStreamPlaysAgainOnTheSameObject) {
    TwoClients clients;
    FakeSource camera;
    NetStream out(clients.publisher.get());
    out.attachCamera(&camera);
    out.publish(u"cam1"_qs);

    NetStream in(clients.player.get());
    StatusLog inLog;
    inLog.watch(&in);
    int frames = 0;
    QObject::connect(&in, &NetStream::videoReceived, [&](quint32, const QByteArray&) { ++frames; });
    in.play(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return inLog.codes.count(u"NetStream.Play.Start"_qs) == 1; }));
    // Kept to show that a later play gets a new server stream and doesn't go on with this one.
    const quint32 firstId = in.streamId();

    // The first close() ends a running play. The second comes right after a new play(), before the
    // event loop could deliver an answer, so that play has to be given up while its server stream
    // is still being made.
    in.close();
    in.play(u"cam1"_qs);
    in.close();
    in.play(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return inLog.codes.count(u"NetStream.Play.Start"_qs) >= 2; }));
    EXPECT_NE(in.streamId(), 0u);
    EXPECT_NE(in.streamId(), firstId);
    const QByteArray keyFrame = QByteArray("\x17\x00", 2) + QByteArray(100, 'k');
    camera.emitFrame({MediaFrame::Kind::Video, 40, keyFrame});
    ASSERT_TRUE(waitUntil([&] { return frames == 1; }));
    // A second copy of the frame could arrive just after the first. Without this pause the check
    // would pass before it came.
    QTest::qWait(50);
    EXPECT_EQ(frames, 1) << "one server stream plays, not two";

    // A play on a stream that already plays takes the place of the first one.
    const qsizetype starts = inLog.codes.count(u"NetStream.Play.Start"_qs);
    in.play(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return inLog.codes.count(u"NetStream.Play.Start"_qs) > starts; }));
    // Only frames stamped 80 count. The server may send a new play what it kept of the stream,
    // such as the frame at 40, and that must not be taken for a repeat.
    int pictures = 0;
    QObject::connect(&in, &NetStream::videoReceived, [&](quint32 ts, const QByteArray&) {
        pictures += ts == 80 ? 1 : 0;
    });
    const QByteArray picture = QByteArray("\x17\x01\x00\x00\x00", 5) + QByteArray(100, 'p');
    camera.emitFrame({MediaFrame::Kind::Video, 80, picture});
    ASSERT_TRUE(waitUntil([&] { return pictures >= 1; }));
    QTest::qWait(50);
    EXPECT_EQ(pictures, 1) << "each frame once";
}

TEST(NetStream, ServerStatusCodesArePassedThrough) {
    Loopback loop;
    StatusLog log;
    auto connection = loop.connectClient(log);
    NetStream missing(connection.get());
    StatusLog missingLog;
    missingLog.watch(&missing);
    missing.play(u"nobody"_qs);
    ASSERT_TRUE(waitUntil([&] { return !missingLog.codes.isEmpty(); }));
    // The whole list is compared, so a Play.Start ahead of the refusal would fail the test too.
    EXPECT_EQ(missingLog.codes, QStringList{u"NetStream.Play.StreamNotFound"_qs});

    NetStream first(connection.get());
    NetStream second(connection.get());
    StatusLog firstLog;
    StatusLog secondLog;
    firstLog.watch(&first);
    secondLog.watch(&second);
    first.publish(u"same"_qs);
    // Waiting here settles that the first stream holds the name before the second one asks for it.
    ASSERT_TRUE(waitUntil([&] { return !firstLog.codes.isEmpty(); }));
    second.publish(u"same"_qs);
    ASSERT_TRUE(waitUntil([&] { return !secondLog.codes.isEmpty(); }));
    EXPECT_EQ(secondLog.codes, QStringList{u"NetStream.Publish.BadName"_qs});
    // Both streams share one connection, so their ids are what tells their messages apart, also
    // for the one that was refused.
    EXPECT_NE(first.streamId(), second.streamId());
}

TEST(NetStream, MalformedDataOnAStreamEndsTheConnection) {
    Loopback loop;
    StatusLog publisherLog;
    auto publisher = loop.connectClient(publisherLog);
    NetStream out(publisher.get());
    out.publish(u"cam1"_qs);
    StatusLog log;
    ServerConnection* side = nullptr;
    auto player = loop.connectClient(log, &side);
    ASSERT_TRUE(side);
    NetStream in(player.get());
    StatusLog inLog;
    inLog.watch(&in);
    QStringList handlers;
    QObject::connect(&in, &NetStream::dataReceived,
                     [&](const QString& name, const QVariantList&) { handlers.append(name); });
    in.play(u"cam1"_qs);
    ASSERT_TRUE(waitUntil([&] { return inLog.has(u"NetStream.Play.Start"_qs); }));

    // "onMetaData", null; then a string that claims more bytes than it has.
    side->sendMessage(
        Message{5, 18, 0, in.streamId(), QByteArray::fromHex("02000a6f6e4d6574614461746105")});
    // 02 marks a string and 00ff claims 255 bytes, but none follow.
    side->sendMessage(Message{5, 18, 0, in.streamId(), QByteArray::fromHex("0200ff")});
    // Bad data on one stream fails the whole connection, so the second code is expected in the
    // connection's log and not in the stream's.
    ASSERT_TRUE(waitUntil([&] { return log.codes.size() == 2; }));
    // The complete message ahead of the broken one was still delivered.
    EXPECT_EQ(handlers, QStringList{u"onMetaData"_qs});
    EXPECT_EQ(log.codes[1], u"NetConnection.Connect.Failed"_qs);
    EXPECT_FALSE(player->connected());
}

// A stream closed or destroyed while the server has not yet answered its createStream still
// has the stream that answer makes deleted, so none stays on the server until the disconnect;
// a stream destroyed without a close is closed and deleted as a closed one is.
TEST(NetStream, EveryStreamTheServerMakesIsDeletedOnceClosed) {
    using Stream = std::unique_ptr<NetStream>;
    struct Case {
        const char* label;
        std::function<void(Stream&)> steps;
        QStringList heard;  // stream id and command, in order
    };
    // In reopenedBeforeTheAnswer the first play asks for stream 1 and is closed before the answer,
    // so stream 1 only gets deleteStream and "play a" isn't sent. The second play asks for a
    // stream of its own, gets 2, and "play b" goes there.
    const Case cases[] = {
        {"closedBeforeTheAnswer",
         [](Stream& s) {
             s->publish(u"a"_qs);
             s->close();
         },
         {"1 deleteStream"}},
        {"reopenedBeforeTheAnswer",
         [](Stream& s) {
             s->play(u"a"_qs);
             s->close();
             s->play(u"b"_qs);
         },
         {"1 deleteStream", "2 play b"}},
        {"closedAfterTheAnswer",
         [](Stream& s) {
             s->publish(u"a"_qs);
             // A nonzero id means createStream has been answered. From then on a close sends
             // closeStream before deleteStream; before it, deleteStream alone is enough.
             waitUntil([&] { return s->streamId() != 0; });
             s->close();
         },
         {"1 publish a", "1 closeStream", "1 deleteStream"}},
        {"destroyedAfterTheAnswer",
         [](Stream& s) {
             s->publish(u"a"_qs);
             waitUntil([&] { return s->streamId() != 0; });
             s.reset();
         },
         {"1 publish a", "1 closeStream", "1 deleteStream"}},
        {"destroyedBeforeTheAnswer",
         [](Stream& s) {
             s->play(u"a"_qs);
             s.reset();
         },
         {"1 deleteStream"}},
        {"destroyedAfterAClose",
         [](Stream& s) {
             s->publish(u"a"_qs);
             waitUntil([&] { return s->streamId() != 0; });
             s->close();
             // The list is the same as without the reset(): destroying a closed stream must not
             // send the two commands again.
             s.reset();
         },
         {"1 publish a", "1 closeStream", "1 deleteStream"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new server for each case starts its stream ids at 1 again, which the expected lists
        // rely on.
        Loopback loop;
        StatusLog log;
        ServerConnection* side = nullptr;
        auto connection = loop.connectClient(log, &side);
        ASSERT_NE(side, nullptr);
        QStringList heard;
        // Connected before the steps run, so the first command is recorded too.
        QObject::connect(side, &ServerConnection::streamCommand,
                         [&](quint32 id, const Command& command) {
                             QStringList words{QString::number(id), command.name};
                             if (command.name == u"publish"_qs || command.name == u"play"_qs) {
                                 // The first argument of publish and play is the stream name; the
                                 // other commands are recorded by id and name alone.
                                 words.append(command.args.value(0).toString());
                             }
                             heard.append(words.join(u' '));
                         });
        auto stream = std::make_unique<NetStream>(connection.get());
        c.steps(stream);
        EXPECT_TRUE(waitUntil([&] { return heard.size() >= c.heard.size(); }))
            << heard.join(u'|').toStdString();
        // Time for surplus commands, such as a second deleteStream, to arrive before the lists are
        // compared. A stream the steps left alive is destroyed after the comparison, so its
        // destructor adds nothing to the list.
        QTest::qWait(50);
        EXPECT_EQ(heard.join(u'|').toStdString(), c.heard.join(u'|').toStdString());
    }
}

TEST(NetStream, StreamsWithoutAUsableConnectionDoNothing) {
    FakeSource microphone;
    {
        // connect() is never called on this one, so the stream's calls have nowhere to go, yet
        // close() still has to release the microphone.
        NetConnection never;
        NetStream early(&never);
        early.attachAudio(&microphone);
        early.publish(u"x"_qs);
        early.play(u"y"_qs);
        early.close();
        EXPECT_TRUE(microphone.sinks.isEmpty());
    }
    Loopback loop;
    StatusLog log;
    auto connection = loop.connectClient(log);
    connection->close();
    NetStream late(connection.get());
    late.publish(u"x"_qs);
    microphone.emitFrame({MediaFrame::Kind::Audio, 1, "a"});
    late.close();
    // Closing twice and playing without a connection object are allowed. Nothing is checked from
    // here on: the calls pass by returning.
    late.close();
    NetStream orphan(nullptr);
    orphan.play(u"z"_qs);
}

TEST(LocalConnection, SucceedsAtOnceAndKeepsTheMicrophoneLive) {
    LocalConnection local;
    StatusLog log;
    log.watch(&local);
    local.connect();
    // connected() is true as soon as connect() returns, while the status may follow later and is
    // waited for.
    EXPECT_TRUE(local.connected());
    ASSERT_TRUE(waitUntil([&] { return !log.codes.isEmpty(); }));
    EXPECT_EQ(log.codes, QStringList{u"NetConnection.Connect.Success"_qs});

    FakeSource microphone;
    auto stream = std::make_unique<NetStream>(&local);
    stream->attachAudio(&microphone);
    // The stream joins the sinks on attachAudio() alone, before any publish.
    EXPECT_EQ(microphone.sinks.size(), 1);  // the level meter keeps reading it
    stream->publish(u"nowhere"_qs);
    microphone.emitFrame({MediaFrame::Kind::Audio, 1, "a"});
    // No server makes a stream here, so the id stays 0 even after publish().
    EXPECT_EQ(stream->streamId(), 0u);
    // Destroying the stream without a close() has to detach it from the microphone, which lives
    // on.
    stream.reset();
    EXPECT_TRUE(microphone.sinks.isEmpty());
}
