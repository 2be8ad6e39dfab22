/*
 * Follows the core through its life: start-up, a second boot in the same process, closing, and the
 * entry points for becoming active, inactive or timed out. The tests call an entry point or send a
 * notification and then look at the logged names in order, the quit count and the state held by
 * the proxies. A second boot replaces proxies, so they are fetched anew after it.
 */
#include <gtest/gtest.h>

#include "support/AppCoreFixture.h"
#include "app/constant/AppConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/DeviceProxy.h"
#include "app/model/HttpProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/model/XMLDataProxy.h"
#include "support/QtPrinters.h"

namespace {

using C = AppConst;

class AppLifeTest : public AppCoreFixture {};

TEST_F(AppLifeTest, StartUpRegistersTheSixProxiesAndAsksForTheRegistrationScreen) {
    boot();
    EXPECT_EQ(core->proxyNames(),
              (QStringList{"LocalSharedProxy", "HttpProxy", "XMLDataProxy", "DeviceProxy",
                           "RtmpProxy", "AccountDataProxy"}));
    // A command's own notifications are heard before the listeners of the one it serves.
    EXPECT_EQ(log->names(), (QStringList{C::VIEW_SHOW_REGISTER_USER_VIEW, C::STARTUP}));
}

// A later app boot in the same process (after a room's end screen) starts clean but for the
// store, and asks for the registration screen once.
TEST_F(AppLifeTest, ALaterBootReplacesTheProxiesAndKeepsTheStore) {
    boot();
    proxy<AccountVoProxy>()->addBlockUser("blocked");
    proxy<RtmpProxy>()->vo.partnerClientHash = "partner";
    proxy<XMLDataProxy>()->vo.rtmpUrl = "rtmp://somewhere/call";
    proxy<LocalSharedProxy>()->flush(LocalSharedProxy::HANDLE_NAME, "さくら");
    const auto firstAccount = proxy<AccountVoProxy>();
    log->clear();

    core->invoke(nullptr);

    EXPECT_NE(proxy<AccountVoProxy>(), firstAccount);
    EXPECT_TRUE(proxy<AccountVoProxy>()->vo.blockUserArray.isEmpty());
    EXPECT_TRUE(proxy<RtmpProxy>()->vo.partnerClientHash.isEmpty());
    EXPECT_TRUE(proxy<XMLDataProxy>()->vo.rtmpUrl.isNull());
    // The name flushed before the second boot can still be read, while the values set on the other
    // proxies are gone.
    EXPECT_EQ(proxy<LocalSharedProxy>()->getValue(LocalSharedProxy::HANDLE_NAME), "さくら");
    EXPECT_EQ(log->count(C::VIEW_SHOW_REGISTER_USER_VIEW), 1);
}

TEST_F(AppLifeTest, CloseProcessBeforeTheModeEverRanReleasesNothingAndRaisesNothing) {
    // Without boot() the log has to be registered by hand, or it would hear nothing.
    core->registerMediator(log);
    core->closeProcess();
    EXPECT_TRUE(core->proxyNames().isEmpty());
    EXPECT_EQ(log->names(), QStringList{C::CLOSE_PROCESS});
    // Closing does not quit the app by itself; in the time-out test below the quit comes together
    // with VIEW_EXIT.
    EXPECT_EQ(fakeRuntime.quitCount(), 0);
}

TEST_F(AppLifeTest, EachEntryPointSendsItsNotification) {
    boot();
    log->clear();
    core->activate();
    core->deactivate();
    core->activateTimeOut();
    // ACTIVE and DEACTIVATE raise nothing further, while the time-out's command sends a report,
    // which is logged ahead of ACTIVE_TIMEOUT.
    EXPECT_EQ(log->names(), (QStringList{C::ACTIVE, C::DEACTIVATE,
                                         C::CONTROLLER_SUCCESS_ACTIVE_TIME_OUT_PROCCESS,
                                         C::ACTIVE_TIMEOUT}));
}

// Everything the time-out causes has run before the exit quits the app.
TEST_F(AppLifeTest, BackgroundTimeOutClearsTheRunThenQuits) {
    boot();
    proxy<AccountVoProxy>()->vo.handleName = "さくら";
    proxy<AccountVoProxy>()->vo.clientHash = "hash-1";
    proxy<AccountVoProxy>()->vo.sex = 2;
    proxy<RtmpProxy>()->vo.publishKey = "pk";
    log->clear();

    core->deactivateTimeOut();

    // VIEW_EXIT comes after DEACTIVE_TIMEOUT, so it is sent once the time-out's command has
    // returned. Sent from within that command, it would be logged before DEACTIVE_TIMEOUT, as the
    // report is.
    EXPECT_EQ(log->names(), (QStringList{C::CONTROLLER_SUCCESS_DEACTIVE_TIME_OUT_PROCCESS,
                                         C::DEACTIVE_TIMEOUT, C::VIEW_EXIT}));
    EXPECT_EQ(fakeRuntime.quitCount(), 1);
    const AccountDataVO& account = proxy<AccountVoProxy>()->vo;
    EXPECT_TRUE(account.handleName.isEmpty());
    EXPECT_TRUE(account.clientHash.isEmpty());
    // Clearing the run empties the name and the hash but leaves the sex as it was set.
    EXPECT_EQ(account.sex, 2);
    EXPECT_TRUE(proxy<RtmpProxy>()->vo.publishKey.isEmpty());
    EXPECT_FALSE(proxy<DeviceProxy>()->vo.camLastStatusOn);
}

TEST_F(AppLifeTest, DevicePermissionEndsWithItsReportThatNothingHears) {
    boot();
    log->clear();
    core->sendNotification(C::VIEW_GET_DEVICE_PERMISSION);
    EXPECT_EQ(log->names(),
              (QStringList{C::CONTROLLER_GET_DEVICE_PERMISSION, C::VIEW_GET_DEVICE_PERMISSION}));
    // With no command registered for the report, the chain stops after the two names above.
    EXPECT_FALSE(core->hasCommand(C::CONTROLLER_GET_DEVICE_PERMISSION));
}

}  // namespace
