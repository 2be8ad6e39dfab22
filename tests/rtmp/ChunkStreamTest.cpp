/*
 * Tests that RTMP messages cut into chunks by ChunkWriter are put together again by ChunkReader.
 * Both sides remember the previous message of each chunk stream, because later headers leave out
 * what has not changed, so the two must see the same sequence and use the same chunk size. The
 * tests cover header forms, interleaving, size changes, long timestamps, partial input, aborts and
 * broken streams.
 */
#include <gtest/gtest.h>

#include "platform/rtmp/ChunkReader.h"
#include "platform/rtmp/ChunkWriter.h"

using namespace rtmp;

namespace {

// The step of 7 makes the bytes repeat only after 256, so a lost or misplaced chunk shows up in
// the comparison.
QByteArray pattern(qsizetype size, char seed = 0) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(seed + i * 7);
    return bytes;
}

// The payload depends only on the size and the chunk stream id, so a test can rebuild an expected
// message by calling this again with the same arguments.
Message message(quint32 csid, quint32 timestamp, qsizetype size, quint8 type = 9,
                quint32 streamId = 1) {
    return Message{csid, type, timestamp, streamId, pattern(size, char(csid))};
}

// Stops on an error just as it does when more input is needed, so callers compare the number of
// messages as well.
QList<Message> readAll(ChunkReader& reader) {
    QList<Message> out;
    Message m;
    while (reader.next(m) == ChunkReader::Result::Message) out.append(m);
    return out;
}

void expectSame(const Message& actual, const Message& expected) {
    EXPECT_EQ(actual.chunkStreamId, expected.chunkStreamId);
    EXPECT_EQ(actual.typeId, expected.typeId);
    EXPECT_EQ(actual.timestamp, expected.timestamp);
    EXPECT_EQ(actual.streamId, expected.streamId);
    EXPECT_EQ(actual.payload, expected.payload);
}

}  // namespace

TEST(ChunkStream, RoundTripAcrossChunkAndPayloadSizes) {
    for (quint32 chunkSize : {1u, 128u, 4096u}) {
        // The sizes around 128 test the edge where a second chunk becomes necessary; chunk size 1
        // gives each payload byte its own chunk.
        for (qsizetype size : {0, 1, 127, 128, 129, 10000}) {
            SCOPED_TRACE(testing::Message() << "chunk " << chunkSize << " payload " << size);
            ChunkWriter writer;
            ChunkReader reader;
            writer.setChunkSize(chunkSize);
            reader.setChunkSize(chunkSize);
            // Steps of 40, 40 and 10 with a longer last message lead the writer through header
            // formats 0, 2, 3 and 1.
            const QList<Message> sent{message(4, 0, size), message(4, 40, size),
                                      message(4, 80, size), message(4, 90, size + 1)};
            for (const Message& m : sent) reader.append(writer.write(m));
            const QList<Message> got = readAll(reader);
            ASSERT_EQ(got.size(), sent.size());
            for (int i = 0; i < sent.size(); ++i) expectSame(got[i], sent[i]);
        }
    }
}

TEST(ChunkStream, HeaderFormatsFollowThePreviousMessage) {
    ChunkWriter writer;
    // The format is the top two bits of the first byte. Each call really writes the message and so
    // becomes the previous one for the next call.
    const auto formatOf = [&](const Message& m) { return quint8(writer.write(m).at(0)) >> 6; };
    EXPECT_EQ(formatOf(message(5, 100, 10)), 0);
    EXPECT_EQ(formatOf(message(5, 120, 11)), 1);        // new length
    EXPECT_EQ(formatOf(message(5, 150, 11)), 2);        // same length, new delta
    EXPECT_EQ(formatOf(message(5, 180, 11)), 3);        // same delta
    EXPECT_EQ(formatOf(message(5, 170, 11)), 0);        // time went back
    EXPECT_EQ(formatOf(message(5, 190, 11, 9, 2)), 0);  // other stream
}

TEST(ChunkStream, BasicHeaderFormsForAllChunkStreamIds) {
    for (quint32 csid : {2u, 63u, 64u, 319u, 320u, 65599u}) {
        SCOPED_TRACE(csid);
        ChunkWriter writer;
        ChunkReader reader;
        const QByteArray bytes = writer.write(message(csid, 7, 300));
        const int basicLength = csid <= 63 ? 1 : csid <= 319 ? 2 : 3;
        // The 300 bytes travel as 128 + 128 + 44, and 172 is the last two together. The 11-byte
        // message header comes once, while each of the two continuation chunks repeats the basic
        // header: for id 2 that is 1 + 11 + 128 + 2 + 172 = 314.
        EXPECT_EQ(bytes.size(), basicLength + 11 + 128 + 2 * basicLength + 172);
        reader.append(bytes);
        const QList<Message> got = readAll(reader);
        ASSERT_EQ(got.size(), 1);
        expectSame(got[0], message(csid, 7, 300));
    }
}

TEST(ChunkStream, InterleavedChunkStreamsReassembleIndependently) {
    ChunkWriter writer;
    ChunkReader reader;
    const Message audio = message(4, 10, 300, 8);
    const Message video = message(6, 12, 500, 9);
    const QList<QByteArray> a = writer.writeChunks(audio);
    const QList<QByteArray> v = writer.writeChunks(video);
    ASSERT_EQ(a.size(), 3);
    ASSERT_EQ(v.size(), 4);
    // Audio has three chunks and video four, so audio completes first and must come out first.
    for (int i = 0; i < 4; ++i) {
        if (i < a.size()) reader.append(a[i]);
        reader.append(v[i]);
    }
    const QList<Message> got = readAll(reader);
    ASSERT_EQ(got.size(), 2);
    expectSame(got[0], audio);
    expectSame(got[1], video);
}

TEST(ChunkStream, ChunkSizeChangeAppliesFromTheNextChunk) {
    ChunkWriter writer;
    ChunkReader reader;
    // Everything arrives at once; the caller applies the new size between messages.
    reader.append(writer.write(message(2, 0, 4, 1, 0)));
    writer.setChunkSize(1000);
    reader.append(writer.write(message(4, 0, 2500)));
    Message first;
    ASSERT_EQ(reader.next(first), ChunkReader::Result::Message);
    // The reader may cut chunks only when next() is called. Had it split the appended bytes
    // earlier, the second message would have been cut at the old size.
    reader.setChunkSize(1000);
    const QList<Message> rest = readAll(reader);
    ASSERT_EQ(rest.size(), 1);
    expectSame(rest[0], message(4, 0, 2500));
}

TEST(ChunkStream, ExtendedTimestampsAbsoluteAndDelta) {
    // 0xFFFFFE is the last value that fits the 24-bit field, since 0xFFFFFF announces a 32-bit
    // one. The step from 0x1000010 to 0x3000020 is 0x2000010, so a delta needs the long form too.
    const quint32 stamps[] = {0xFFFFFE, 0xFFFFFF, 0x1000000, 0x1000010, 0x3000020, 0xFFFFFFF0};
    ChunkWriter writer;
    ChunkReader reader;
    QList<Message> sent;
    for (quint32 ts : stamps) sent.append(message(7, ts, 300));
    // The unsigned sum comes out as 0x00FFFEF0.
    sent.append(message(7, 0xFFFFFFF0 + 0x1000000 - 0x100, 300));  // wraps, back in time
    for (const Message& m : sent) reader.append(writer.write(m));
    const QList<Message> got = readAll(reader);
    ASSERT_EQ(got.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) expectSame(got[i], sent[i]);
}

TEST(ChunkStream, ByteAtATimeYieldsTheSameMessages) {
    ChunkWriter writer;
    ChunkReader reader;
    // Id 70 needs a two-byte basic header, its timestamp the extended field and its 129 bytes a
    // second chunk, so the single-byte feed pauses inside each of these.
    const QList<Message> sent{message(3, 1, 200, 20, 0), message(70, 0xFFFFFF, 129),
                              message(3, 5, 200, 20, 0)};
    QByteArray bytes;
    for (const Message& m : sent) bytes += writer.write(m);
    QList<Message> got;
    for (char c : bytes) {
        reader.append(QByteArray(1, c));
        got += readAll(reader);
    }
    ASSERT_EQ(got.size(), sent.size());
    for (int i = 0; i < sent.size(); ++i) expectSame(got[i], sent[i]);
    EXPECT_EQ(reader.bytesReceived(), quint64(bytes.size()));
}

TEST(ChunkStream, AbortDropsThePartialMessage) {
    ChunkWriter writer;
    ChunkReader reader;
    const QList<QByteArray> chunks = writer.writeChunks(message(4, 0, 300));
    reader.append(chunks[0]);
    EXPECT_TRUE(readAll(reader).isEmpty());
    reader.abort(4);
    // A new writer has no history and therefore sends a full header, which the reader can take
    // without relying on the dropped message.
    ChunkWriter fresh;
    reader.append(fresh.write(message(4, 50, 20)));
    const QList<Message> got = readAll(reader);
    ASSERT_EQ(got.size(), 1);
    expectSame(got[0], message(4, 50, 20));
}

TEST(ChunkStream, HostileChunkStreamsFail) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray manyStreams;
    // The ids run from 2 to kMaxChunkStreams + 2, one stream more than allowed. A new writer for
    // each id gives each message a full header.
    for (quint32 csid = 2; csid < 2 + ChunkReader::kMaxChunkStreams + 1; ++csid) {
        manyStreams += ChunkWriter().write(message(csid, 0, 1));
    }
    ChunkWriter writer;
    const QList<QByteArray> partial = writer.writeChunks(message(4, 0, 300));
    // The oversized message announces 0x001001 = 4097 bytes against the reader's limit of 4096.
    // The last case is the abort test without the abort: 128 of 300 bytes have arrived when
    // another full header comes in on the same stream.
    const Case cases[] = {
        {"type 1 header on an unknown stream", QByteArray::fromHex("4400000000000109")},
        {"type 3 header on an unknown stream", QByteArray::fromHex("c4")},
        {"message beyond the size limit", QByteArray::fromHex("04000000"
                                                              "001001"
                                                              "09"
                                                              "01000000")},
        {"too many chunk streams", manyStreams},
        {"new message inside an unfinished one",
         partial[0] + ChunkWriter().write(message(4, 0, 10))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChunkReader reader(4096);
        reader.append(c.bytes);
        Message m;
        ChunkReader::Result result;
        // Complete messages may come before the fault, as with the many streams, so they are read
        // past until the result is something else.
        do {
            result = reader.next(m);
        } while (result == ChunkReader::Result::Message);
        EXPECT_EQ(result, ChunkReader::Result::Error);
        EXPECT_FALSE(reader.error().isEmpty());
    }
}
