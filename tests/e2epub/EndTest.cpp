/*
 * Ends a waiting session in four ways and checks that each one leaves the room, releases the
 * devices and shows the end screen once. Each case supplies a trigger and the room calls expected
 * after it, and one test body does the waiting and checking. An exit from the performer's side
 * sends the orderly calls, while a connection closed by the server leaves none to send.
 */
#include <QJsonDocument>
#include <QTest>

#include "PubSessionTest.h"
#include "platform/media/MediaBackend.h"
#include "pub/constant/Pub_AppConst.h"

using C = Pub_AppConst;

namespace {

// How a waiting session is left, and what the room server should then have heard from it.
struct EndCase {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so all that a trigger needs is
    // handed in as arguments.
    void (*trigger)(PubSessionTest& test, SessionHarness& harness, DevserverProcess& dev,
                    const QString& me);
    // The exact calls in their order, with requestCameraInfo left out; empty where the server cut
    // the connection.
    QStringList callsAfterWait;
    bool quits;
};

class EndTest : public PubSessionTest, public ::testing::WithParamInterface<EndCase> {};

// Goes through every camera the backend lists, not just the one in use, so a camera left running
// by preparation is found too.
bool noCameraLive() {
    media::MediaBackend& devices = media::MediaBackend::instance();
    for (int i = 0; i < devices.cameraNames().size(); ++i) {
        if (devices.camera(i)->isActive()) return false;
    }
    return true;
}

TEST_P(EndTest, LeavesTheRoomAndShowsTheEndScreen) {
    prepare();
    startWaiting(C::PUBLISHER_MEET_OFF);
    const QString me = roomUserHash();
    ASSERT_EQ(dev.roomConnections().size(), 1);
    // Marks where the joining calls end; mid(before) later cuts them off, leaving what the ending
    // itself sent.
    const qsizetype before = dev.roomCalls().size();

    GetParam().trigger(*this, *harness, dev, me);
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_END_VIEW)) << journal->names().join(' ').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs));
    // Gives late calls time to be recorded, so that the exact comparison below would also catch a
    // surplus one.
    QTest::qWait(200);

    // The camera information sent on waiting may still be on its way.
    QStringList after = roomCallNames().mid(before);
    after.removeAll("requestCameraInfo");
    EXPECT_EQ(after, GetParam().callsAfterWait);
    if (GetParam().callsAfterWait.contains("requestEndChat")) {
        EXPECT_TRUE(firstRecord("requestEndChat").isEmpty());
        const QJsonObject offline = firstRecord("requestOfflineClient");
        EXPECT_EQ(offline["room_user_hash"], me);
        EXPECT_EQ(offline["member_type"], 1);
        EXPECT_EQ(journal->last(C::VIEW_SAVE_END_REASON).value("reason"), C::REASON_EXIT_PUBLISHER);
    }
    if (GetParam().quits) {
        EXPECT_EQ(journal->last(C::VIEW_EXIT).value("reason"), C::REASON_EXIT_PUBLISHER);
    }
    // Exactly one: an ending that is noticed twice, by the exit and again by the closing
    // connection, must not show the screen or disconnect again.
    EXPECT_EQ(journal->count(C::VIEW_SHOW_END_VIEW), 1);
    EXPECT_EQ(journal->count(C::VIEW_DISCONNECT), 1);
    EXPECT_GE(journal->count(C::VIEW_DEVICE_OFF), 1);
    EXPECT_TRUE(noCameraLive());
    // A timer left running would go on working for a session that is over.
    EXPECT_EQ(clock.runningTimers(), 0);
    EXPECT_EQ(fakeRuntime.quitCount(), GetParam().quits ? 1 : 0);
}

// The chat is ended first, then the client is removed, and going offline comes last.
const QStringList kOrderlyLeave{"requestEndChat", "requestDelClient", "requestOfflineClient"};

INSTANTIATE_TEST_SUITE_P(
    Endings, EndTest,
    ::testing::Values(
        EndCase{"confirmedExit",
                [](PubSessionTest& t, SessionHarness& h, DevserverProcess&, const QString&) {
                    h.clickExit();
                    ASSERT_TRUE(t.popups.click("Pub_ConfirmDialog", "yes_btn"));
                },
                kOrderlyLeave, false},
        EndCase{"backgroundTimeOut",
                [](PubSessionTest&, SessionHarness& h, DevserverProcess&, const QString&) {
                    h.timeOutInBackground();
                },
                kOrderlyLeave, true},
        EndCase{"serverClose",
                [](PubSessionTest&, SessionHarness&, DevserverProcess& dev, const QString& me) {
                    ASSERT_TRUE(dev.roomControl("close", {{"target", me}}));
                },
                {}, false},
        EndCase{"connectionDrop",
                [](PubSessionTest&, SessionHarness&, DevserverProcess& dev, const QString& me) {
                    ASSERT_TRUE(dev.roomControl("close", {{"target", me}, {"mode", "drop"}}));
                },
                {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
