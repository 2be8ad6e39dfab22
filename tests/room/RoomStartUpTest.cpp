/*
 * Launches the publisher and audience cores with launch parameters and checks the seeded records,
 * the registered mediators and the screen on the navigator. The fixture installs a fake runtime
 * before each test and removes both cores afterwards, because they are reached through static
 * accessors and would carry state into the next test. Tests call invoke, then settle() to let the
 * screen transition finish, and only then look at the results. The later tests relaunch a core to
 * follow how the previous run is released, and check that the two cores do not hear each other.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/FakeRuntime.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "pub/constant/Pub_AppConst.h"
#include "aud/model/Aud_ClientsProxy.h"
#include "aud/model/Aud_SystemParamProxy.h"
#include "aud/view/component/Aud_ChatView.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/ViewNavigator.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/model/Pub_ClientsProxy.h"
#include "pub/model/Pub_SystemParamProxy.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/mediator/Pub_ChatViewMediator.h"
#include "pub/view/mediator/Pub_DialogNavigatorMediator.h"
#include "pub/view/mediator/Pub_ViewNavigatorMediator.h"
#include "room/model/ReleasableResource.h"

namespace {

class RoomStartUpTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The installed pointer refers to a fixture member, so it is withdrawn here, before that
        // member is destroyed.
        runtime::RuntimeServices::install(nullptr, nullptr);
        mvc::Facade::removeCore(Pub_ApplicationFacade::NAME);
        mvc::Facade::removeCore(Aud_ApplicationFacade::NAME);
    }
    void SetUp() override {
        runtime::RuntimeServices::install(&fakeRuntime, nullptr);
        navigator.show();
        // The room screen's sequencer opens the session with this request; left unserved,
        // the screen stays up for the checks instead of ending on a refused site root.
        Pub_ApplicationFacade::getInstance()->removeCommand(Pub_AppConst::VIEW_GET_PREPARE_INFO);
        Aud_ApplicationFacade::getInstance()->removeCommand(Aud_AppConst::VIEW_GET_APP_INFO);
    }
    // Lets the room screen's cross-fade end, so the screen has announced itself.
    void settle() {
        // The spy sees only signals emitted from here on, so settle() has to follow invoke before
        // the event loop runs again.
        QSignalSpy ended(&navigator, &ui::ViewNavigator::transitionEnd);
        // wait() runs the event loop for up to two seconds. A failed assertion here leaves
        // settle() only; the calling test goes on, already marked as failed.
        ASSERT_TRUE(ended.wait(2000));
    }
    // Declared before the navigator, so it is destroyed after it.
    FakeRuntime fakeRuntime;
    ui::ViewNavigator navigator;
};

TEST_F(RoomStartUpTest, PublisherLaunchSeedsItsOwnRecordAndPushesTheRoomScreen) {
    Pub_ApplicationFacade* core = Pub_ApplicationFacade::getInstance();
    core->invoke({{"boot_mode", "1"}, {"url", "http://h"}, {"return_url", "/r"}, {"hash", "me"}},
                 &navigator);
    settle();
    auto params = core->retrieveProxy<Pub_SystemParamProxy>(Pub_SystemParamProxy::NAME);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->vo.topDomain, "http://h");
    EXPECT_EQ(params->vo.returnUrl, "/r");
    EXPECT_EQ(params->vo.bootMode, "1");
    auto clients = core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    // The publisher starts with its own record alone, whereas an audience launch seeds two.
    ASSERT_EQ(clients->vo.list.size(), 1u);
    const auto& me = *clients->vo.list.front();
    EXPECT_TRUE(me.isMe);
    EXPECT_EQ(me.hash, "me");
    EXPECT_EQ(me.memberType, 0);
    EXPECT_EQ(me.chatMode, 0);
    EXPECT_EQ(me.stat, 0);
    EXPECT_NE(qobject_cast<Pub_ChatView*>(navigator.activeView()), nullptr);
    EXPECT_TRUE(core->hasMediator(Pub_ChatViewMediator::NAME));
    EXPECT_TRUE(core->hasMediator(Pub_ViewNavigatorMediator::NAME));
    EXPECT_TRUE(core->hasMediator(Pub_DialogNavigatorMediator::NAME));
    EXPECT_TRUE(fakeRuntime.autoOrients());
}

// One launch map with the values it must lead to; chatMode is expected on both the own and the
// performer record.
struct AudienceSeed {
    QVariantMap launch;
    int chatMode;
    int lang;
};

// WithParamInterface adds the parameter only. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class AudienceSeedTest : public RoomStartUpTest,
                         public ::testing::WithParamInterface<AudienceSeed> {};

TEST_P(AudienceSeedTest, AudienceLaunchSeedsOwnThenPerformerRecord) {
    Aud_ApplicationFacade* core = Aud_ApplicationFacade::getInstance();
    core->invoke(GetParam().launch, &navigator);
    settle();
    auto clients = core->retrieveProxy<Aud_ClientsProxy>(Aud_ClientsProxy::NAME);
    // The order is part of the contract checked here: own record first, performer second.
    ASSERT_EQ(clients->vo.list.size(), 2u);
    const auto& own = *clients->vo.list[0];
    const auto& performer = *clients->vo.list[1];
    EXPECT_TRUE(own.isMe);
    EXPECT_EQ(own.memberType, 2);
    // A hash missing from the launch map reads as an empty string, so the rows without hashes
    // expect records with empty ones.
    EXPECT_EQ(own.hash, GetParam().launch.value("aud_hash").toString());
    EXPECT_FALSE(performer.isMe);
    EXPECT_EQ(performer.memberType, 1);
    EXPECT_EQ(performer.hash, GetParam().launch.value("pub_hash").toString());
    EXPECT_EQ(own.chatMode, GetParam().chatMode);
    EXPECT_EQ(performer.chatMode, GetParam().chatMode);
    EXPECT_EQ(own.qualitySetting, 3);
    auto params = core->retrieveProxy<Aud_SystemParamProxy>(Aud_SystemParamProxy::NAME);
    EXPECT_EQ(params->vo.lang, GetParam().lang);
    // Held as a number here, while the publisher's parameters keep the boot mode as text.
    EXPECT_EQ(params->vo.bootMode, 2);
    EXPECT_NE(qobject_cast<Aud_ChatView*>(navigator.activeView()), nullptr);
}

// Numbers arrive as text: "4.9" is cut to chat mode 4, "x" and a missing value give 0. The
// language behaves alike, with "ja" and an absent entry both ending as 0.
INSTANTIATE_TEST_SUITE_P(
    Launches, AudienceSeedTest,
    ::testing::Values(
        AudienceSeed{{{"boot_mode", "2"}, {"aud_hash", "a"}, {"pub_hash", "p"}, {"chat_mode", "6"},
                      {"lang", "1"}},
                     6, 1},
        AudienceSeed{{{"boot_mode", "2"}, {"chat_mode", "4.9"}, {"lang", "ja"}}, 4, 0},
        AudienceSeed{{{"boot_mode", "2"}, {"chat_mode", "x"}}, 0, 0},
        AudienceSeed{{{"boot_mode", "2"}}, 0, 0}));

// Stands in for the run's connection and shared object, writing down how it is released.
class RecordingResource : public mvc::Proxy, public room::ReleasableResource {
public:
    RecordingResource(const QString& name, QStringList& journal)
        : Proxy(name), journal_(journal) {}
    void stopTimersQuietly() override { journal_.append(getProxyName() + ":timers"); }
    void releaseQuietly() override { journal_.append(getProxyName() + ":release"); }

private:
    // A reference to the test's own list, which must therefore outlive any call to the two methods
    // above.
    QStringList& journal_;
};

// Notes the names of three notifications about a failed or closed connection; a quiet release must
// raise none of them.
class Eavesdropper : public mvc::Mediator {
public:
    explicit Eavesdropper(QStringList& heard) : Mediator("Eavesdropper"), heard_(heard) {}
    QStringList listNotificationInterests() const override {
        return {"model_failed_connect_server", "model_so_async_error", "model_close_called"};
    }
    void handleNotification(const mvc::Notification& n) override { heard_.append(n.getName()); }

private:
    QStringList& heard_;
};

TEST_F(RoomStartUpTest, RelaunchReleasesThePreviousRunQuietlyAndKeepsTheNavigatorMediators) {
    Pub_ApplicationFacade* core = Pub_ApplicationFacade::getInstance();
    core->invoke({{"hash", "first"}}, &navigator);
    settle();
    // Both are kept to compare identity after the relaunch: the mediator has to be the same
    // object, the clients proxy a new one.
    auto firstViewNavigator = core->retrieveMediator(Pub_ViewNavigatorMediator::NAME);
    auto firstClients = core->retrieveProxy(Pub_ClientsProxy::NAME);

    QStringList journal;
    QStringList heard;
    // Registered once the first run has settled, so the second invoke meets them as the previous
    // run's resources. Pub_RtmpProxy goes in first although it is expected to be released last.
    core->registerProxy(std::make_shared<RecordingResource>("Pub_RtmpProxy", journal));
    core->registerProxy(std::make_shared<RecordingResource>("Pub_SoProxy", journal));
    core->registerMediator(std::make_shared<Eavesdropper>(heard));

    core->invoke({{"hash", "second"}}, &navigator);
    settle();
    // Both timers stop before either resource is released, and within each phase the shared object
    // goes before the connection.
    EXPECT_EQ(journal, QStringList({"Pub_SoProxy:timers", "Pub_RtmpProxy:timers",
                                    "Pub_SoProxy:release", "Pub_RtmpProxy:release"}));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(core->retrieveMediator(Pub_ViewNavigatorMediator::NAME), firstViewNavigator);
    auto clients = core->retrieveProxy<Pub_ClientsProxy>(Pub_ClientsProxy::NAME);
    EXPECT_NE(clients, firstClients);
    EXPECT_EQ(clients->getMyClient()->hash, "second");
    // The second launch pushes its screen on top of the first one.
    EXPECT_EQ(navigator.length(), 2);
}

TEST_F(RoomStartUpTest, ANotificationOfOneCoreNeverReachesTheOther) {
    QStringList heard;
    Pub_ApplicationFacade::getInstance()->registerMediator(std::make_shared<Eavesdropper>(heard));
    Aud_ApplicationFacade::getInstance()->sendNotification("model_close_called");
    EXPECT_TRUE(heard.isEmpty());
    // Shows that the listener does work; without this the empty list above would prove little.
    Pub_ApplicationFacade::getInstance()->sendNotification("model_close_called");
    EXPECT_EQ(heard, QStringList({"model_close_called"}));
}

}  // namespace
