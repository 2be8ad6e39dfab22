/*
 * Runs SharedObject clients against the loopback server and checks what each one is told. join()
 * connects a Member and waits for its first sync, so index 0 of syncs is the initial state and
 * index 1 the first change after it. Results arrive through the event loop, hence the waits before
 * most checks.
 */
#include <gtest/gtest.h>

#include "RtmpLoopback.h"
#include "platform/rtmp/SharedObject.h"

using namespace rtmp;
using namespace rtmp::test;

namespace {

// Flattens a sync into "code:name" strings, so order and content compare at once. An entry without
// a name, such as clear, becomes "clear:".
QStringList codesOf(const QVariantList& changes) {
    QStringList codes;
    for (const QVariant& change : changes) {
        codes.append(change.toMap().value(u"code"_qs).toString() + u":"_qs +
                     change.toMap().value(u"name"_qs).toString());
    }
    return codes;
}

// The callbacks set in join() hold a reference to this object, so it must stay in place while they
// can run. object is declared after connection and is therefore destroyed before it.
struct Member {
    std::unique_ptr<NetConnection> connection;
    std::unique_ptr<SharedObject> object;
    CallTable client;
    QList<QVariantList> syncs;
    QList<QVariantList> comments;
    QStringList errors;
};

// Returns void because ASSERT_TRUE needs that. The client table and both signal handlers are in
// place before connect(), so the first sync cannot be missed.
void join(Loopback& loop, Member& member) {
    StatusLog log;
    member.connection = loop.connectClient(log);
    member.object = std::make_unique<SharedObject>(u"scobj"_qs);
    member.client.add(u"getPublicComment"_qs,
                      [&member](const QVariantList& args) { member.comments.append(args); });
    member.object->setClient(&member.client);
    QObject::connect(member.object.get(), &SharedObject::sync,
                     [&member](const QVariantList& changes) { member.syncs.append(changes); });
    QObject::connect(member.object.get(), &SharedObject::asyncError,
                     [&member](const QString& message) { member.errors.append(message); });
    ASSERT_TRUE(member.object->connect(member.connection.get()));
    ASSERT_TRUE(waitUntil([&] { return !member.syncs.isEmpty(); }));
}

}  // namespace

TEST(SharedObject, UseSyncsChangesAndBroadcastsMessages) {
    Loopback loop;
    // Set before anyone joins, so it has to arrive with the first sync, after the clear.
    loop.server.setSharedValue(u"scobj"_qs, u"count"_qs, 2);
    Member a;
    Member b;
    join(loop, a);
    join(loop, b);
    EXPECT_EQ(codesOf(a.syncs[0]), (QStringList{u"clear:"_qs, u"change:count"_qs}));
    EXPECT_EQ(a.object->data().value(u"count"_qs), QVariant(2));

    a.object->setValue(u"topic"_qs, u"hello"_qs);
    // The one setValue() is reported differently: the writer gets success, the other member gets
    // change with the new value.
    ASSERT_TRUE(waitUntil([&] { return a.syncs.size() == 2 && b.syncs.size() == 2; }));
    EXPECT_EQ(codesOf(a.syncs[1]), QStringList{u"success:topic"_qs});
    EXPECT_EQ(codesOf(b.syncs[1]), QStringList{u"change:topic"_qs});
    EXPECT_EQ(b.object->data().value(u"topic"_qs), QVariant(u"hello"_qs));

    const QVariantMap comment{{u"comment"_qs, u"こんにちは"_qs}, {u"room_user_hash"_qs, u"r1"_qs}};
    loop.server.broadcast(u"scobj"_qs, u"getPublicComment"_qs, {comment});
    b.object->send(u"getPublicComment"_qs, {comment});
    // Two calls, one from the server and one from b, reach both members, so b also receives its
    // own message. Both carry the same comment, so it does not matter which arrives first.
    ASSERT_TRUE(waitUntil([&] { return a.comments.size() == 2 && b.comments.size() == 2; }));
    EXPECT_EQ(a.comments[0], QVariantList{comment});
}

TEST(SharedObject, UnknownHandlerRaisesAsyncErrorAndCloseStopsDelivery) {
    Loopback loop;
    Member a;
    join(loop, a);
    loop.server.broadcast(u"scobj"_qs, u"getNothing"_qs, {});
    loop.server.broadcast(u"scobj"_qs, u"getPublicComment"_qs, {1});
    // The second broadcast marks the end of the first: once its comment is here, the unknown call
    // before it has been handled, and errors can be checked without another wait.
    ASSERT_TRUE(waitUntil([&] { return a.comments.size() == 1; }));
    ASSERT_EQ(a.errors.size(), 1);
    EXPECT_TRUE(a.errors[0].contains(u"getNothing"_qs));
    EXPECT_TRUE(a.connection->connected());

    a.object->close();
    EXPECT_FALSE(a.object->isConnected());
    loop.server.broadcast(u"scobj"_qs, u"getPublicComment"_qs, {2});
    // There is no event to wait for when nothing should arrive, so the loop runs for a fixed time
    // in which a wrong delivery would show up.
    QTest::qWait(200);
    EXPECT_EQ(a.comments.size(), 1);
}

TEST(SharedObject, ConnectNeedsAConnectedNetwork) {
    NetConnection never;
    SharedObject object(u"scobj"_qs);
    EXPECT_FALSE(object.connect(&never));
    EXPECT_FALSE(object.connect(nullptr));
    // These three calls have no expectation of their own; on an object that never connected they
    // just have to return.
    object.send(u"x"_qs, {});
    object.setValue(u"k"_qs, 1);
    object.close();
}
