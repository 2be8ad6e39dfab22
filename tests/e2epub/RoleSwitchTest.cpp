#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "PubSessionTest.h"
#include "app/ApplicationFacade.h"
#include "aud/Aud_ApplicationFacade.h"
#include "platform/runtime/Invocation.h"
#include "pub/constant/Pub_AppConst.h"
#include "shell/Application.h"

namespace {

using C = Pub_AppConst;

constexpr int kPublisher = 1;
constexpr int kAudience = 2;

// Launches by URL as the shell does, so a launch of either role first releases the run of
// every room core, whichever role that run had.
class RoleSwitchTest : public PubSessionTest {
protected:
    void SetUp() override {
        PubSessionTest::SetUp();
        shell::Application::getInstance()->reset();
    }
    void TearDown() override {
        shell::Application::getInstance()->reset();
        mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
        mvc::Facade::removeCore(ApplicationFacade::NAME);
        PubSessionTest::TearDown();
    }

    static QString queryOf(const QVariantMap& record) {
        QStringList pairs;
        for (auto it = record.cbegin(); it != record.cend(); ++it) {
            pairs << it.key() + "=" + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString()));
        }
        return pairs.join('&');
    }

    void open(const QVariantMap& record, const QString& reason) {
        shell::Application::getInstance()->invoke({{queryOf(record)}, reason}, &navigator);
    }

    // The publisher from its launch to waiting in the room, published.
    void publish(const QString& reason) {
        core = Pub_ApplicationFacade::getInstance();
        if (!journal) {
            journal = std::make_shared<SessionJournal>();
            harness = std::make_unique<SessionHarness>(core);
        }
        journal->entries.clear();
        if (!core->hasMediator(journal->getMediatorName())) core->registerMediator(journal);
        open(launchRecord(dev, "pub-hash"), reason);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!core->hasMediator(journal->getMediatorName())) core->registerMediator(journal);
                return journal->contains(C::VIEW_SHOW_EXPLANE_PREPARE_MODE);
            },
            kWaitMs));
        startWaiting(C::PUBLISHER_MEET_OFF);
    }

    void watch() {
        const QVariantMap record{{"boot_mode", "2"},  {"url", dev.siteRoot()},
                                 {"return_url", "/top"}, {"aud_hash", "aud-hash"},
                                 {"pub_hash", "pub-hash"}, {"chat_mode", "6"}};
        open(record, "login");
    }

    // Waits until the room server holds exactly one connection, of that member type.
    bool onlyConnected(int memberType) {
        return QTest::qWaitFor(
            [&] {
                const QJsonArray connections = dev.roomConnections();
                return connections.size() == 1 && connections[0]["member_type"].toInt() == memberType;
            },
            kWaitMs);
    }

    qsizetype callsFrom(int memberType) {
        qsizetype n = 0;
        for (const QJsonValue& call : dev.roomCalls()) {
            n += call["member_type"].toInt() == memberType ? 1 : 0;
        }
        return n;
    }

    // Lets the keep-alive of any run still alive tick twice, and its calls arrive.
    void letKeepAlivesTick() {
        clock.advance(2 * C::TIME_UPDATE_CLIENT + 100);
        QTest::qWait(300);
    }
};

TEST_F(RoleSwitchTest, EachSwitchLeavesNothingOfTheOtherRolesRun) {
    publish("openUrl");
    ASSERT_TRUE(onlyConnected(kPublisher));

    watch();
    ASSERT_TRUE(onlyConnected(kAudience)) << "the performer's connection and stream are gone";
    const qsizetype publisherCalls = callsFrom(kPublisher);
    letKeepAlivesTick();
    EXPECT_EQ(callsFrom(kPublisher), publisherCalls) << "no keep-alive or call of the old run";
    EXPECT_FALSE(journal->contains(C::MODEL_FAILED_CONNECT_SERVER));
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));

    const qsizetype audienceCalls = callsFrom(kAudience);
    publish("login");
    EXPECT_TRUE(onlyConnected(kPublisher));
    letKeepAlivesTick();
    EXPECT_EQ(callsFrom(kAudience), audienceCalls);
    EXPECT_FALSE(journal->contains(C::VIEW_SHOW_END_VIEW));
}

// A launch that lands in a relaunch's gap as an app boot starts the one-to-one mode at once;
// the room run it replaces is released all the same.
TEST_F(RoleSwitchTest, AnAppBootInTheRelaunchGapLeavesNothingOfTheRoomRun) {
    publish("openUrl");
    ASSERT_TRUE(onlyConnected(kPublisher));
    const QString query = queryOf(launchRecord(dev, "pub-hash"));
    auto* app = shell::Application::getInstance();
    app->invoke({{}, "login"}, &navigator);
    app->invoke({{query}, "login"}, &navigator);
    ASSERT_EQ(shell::Application::bootType, shell::Application::BOOT_APP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dev.roomConnections().isEmpty(); }, kWaitMs))
        << "the performer's connection and stream are gone";
    const qsizetype publisherCalls = callsFrom(kPublisher);
    letKeepAlivesTick();
    EXPECT_EQ(callsFrom(kPublisher), publisherCalls) << "no keep-alive of the old run";
}

// The connect-info reply of a run that has been relaunched meanwhile reaches no run: the new
// run stays in preparation and the old room is never joined.
TEST_F(RoleSwitchTest, AHeldConnectInfoReplyOfTheLastRunIsDropped) {
    core = Pub_ApplicationFacade::getInstance();
    journal = std::make_shared<SessionJournal>();
    harness = std::make_unique<SessionHarness>(core);
    core->registerMediator(journal);
    open(launchRecord(dev, "pub-hash"), "openUrl");
    ASSERT_TRUE(waitFor(C::VIEW_SHOW_EXPLANE_PREPARE_MODE));
    const QString path = kPhp + "get_connect_info.php";
    ASSERT_TRUE(dev.script(QJsonObject{{"path", path}, {"mode", "slow"}, {"delay_ms", 1500}}));
    harness->closePrepareExplanation();
    harness->clickStartWait();
    harness->confirmStartWait(C::PUBLISHER_MEET_OFF);
    ASSERT_TRUE(QTest::qWaitFor([&] { return requestsTo(path).size() == 1; }, kWaitMs));

    ASSERT_TRUE(dev.script(QJsonObject{{"path", path}, {"mode", "success"}}));
    journal->entries.clear();
    open(launchRecord(dev, "pub-hash"), "login");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (!core->hasMediator(journal->getMediatorName())) core->registerMediator(journal);
            return journal->contains(C::VIEW_SHOW_EXPLANE_PREPARE_MODE);
        },
        kWaitMs));
    QTest::qWait(2000);
    EXPECT_FALSE(journal->contains(C::MODEL_SUCCESS_GET_CONNECT_INFO));
    EXPECT_FALSE(journal->contains(C::VIEW_CONNECT_SERVER));
    EXPECT_TRUE(roomCallsNamed("connect").isEmpty());
}

}  // namespace
