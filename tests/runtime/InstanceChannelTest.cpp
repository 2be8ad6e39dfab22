/*
 * Checks how a later launch passes its invocation to the instance already running. Two
 * InstanceChannel objects with the same name play the two processes: one calls listen(), the other
 * handOver(), and the invocation comes out of the first one's received signal.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "platform/runtime/InstanceChannel.h"

using runtime::InstanceChannel;
using runtime::Invocation;

namespace {

// A fresh name for each test keeps parallel runs and a running application from answering on the
// same channel.
QString uniqueName() {
    return QStringLiteral("pelivo-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

TEST(InstanceChannel, LaterLaunchHandsItsInvocationToTheRunningOne) {
    const QString name = uniqueName();
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &InstanceChannel::received);

    const Invocation later{{QStringLiteral("boot_mode=2&aud_hash=%E3%81%82")},
                           QStringLiteral("login")};
    InstanceChannel second(name);
    ASSERT_TRUE(second.handOver(later));

    // wait() counts only signals emitted while it runs, so the invocation has to arrive after
    // handOver() has returned.
    ASSERT_TRUE(received.wait(2000));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().value<Invocation>(), later);
}

TEST(InstanceChannel, SeveralLaterLaunchesArriveInOrder) {
    const QString name = uniqueName();
    InstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &InstanceChannel::received);
    InstanceChannel second(name);
    ASSERT_TRUE(second.handOver({{}, QStringLiteral("standard")}));
    // The same sender hands over twice. The lists differ in length, none and then two, so a mix-up
    // between the messages would show.
    ASSERT_TRUE(second.handOver({{QStringLiteral("a=1"), QStringLiteral("b")}, "openUrl"}));

    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 2000));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received.at(0).first().value<Invocation>().reason, "standard");
    EXPECT_EQ(received.at(1).first().value<Invocation>().arguments, QStringList({"a=1", "b"}));
}

TEST(InstanceChannel, FirstLaunchFindsNobodyAndBecomesTheRunningOne) {
    const QString name = uniqueName();
    InstanceChannel first(name);
    // False means that nobody listens. The failed attempt must leave the name free, so that this
    // launch can take it with listen().
    EXPECT_FALSE(first.handOver({}, 200));
    EXPECT_TRUE(first.listen());
}

}  // namespace
