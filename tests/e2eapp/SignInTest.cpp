/*
 * Drives sign-in through notifications, without screens: fetch the connect info, connect to the
 * call server, then add a client or announce a stored one online. Each step needs the result of
 * the one before, so the tests wait for its success notification before sending the next. Outcomes
 * are read from the notification log, the local store and the calls the server recorded. Several
 * tests steer the client through environment variables, which belong to the whole process and are
 * therefore put back afterwards.
 */
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include "CallSessionTest.h"
#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/model/AccountVoProxy.h"
#include "app/model/LocalSharedProxy.h"
#include "app/model/RtmpProxy.h"
#include "app/model/XMLDataProxy.h"

namespace {

using C = AppConst;

class SignInTest : public CallSessionTest {};

TEST_F(SignInTest, FirstSignInAddsTheClientAndStoresTheAccount) {
    send(C::VIEW_CHECK_LOCAL_CLIENT_INFO);
    // Read straight after the send, with no wait: the check of the local store answers within the
    // call.
    EXPECT_EQ(log->last(C::CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA).value("title"),
              MsgConst::TITLE_FAILED_FIND_CLIENT_INFO);
    ASSERT_TRUE(signIn("さくら", "よろしく", 2));

    const QJsonArray added = callsNamed("requestAddClient");
    ASSERT_EQ(added.size(), 1);
    // Whole objects are compared, so an additional field fails the test as surely as a wrong
    // value. The sex of 2 is the third argument given to signIn().
    EXPECT_EQ(added[0].toObject().value("record").toObject(),
              (QJsonObject{{"handle_name", "さくら"}, {"comment", "よろしく"}, {"sex", 2},
                           {"device_type", 3}}));
    EXPECT_TRUE(callsNamed("connect")[0].toObject().value("passkey_ok").toBool());

    const auto store = proxy<LocalSharedProxy>();
    const QString hash = ownHash();
    EXPECT_FALSE(hash.isEmpty());
    EXPECT_EQ(store->getValue(LocalSharedProxy::HANDLE_NAME), "さくら");
    EXPECT_EQ(store->getValue(LocalSharedProxy::SEX).toInt(), 2);
    EXPECT_EQ(store->getValue(LocalSharedProxy::COMMENT), "よろしく");
    EXPECT_EQ(store->getValue(LocalSharedProxy::CLIENT_HASH), hash);
    EXPECT_EQ(store->getValue(LocalSharedProxy::DEVICE_TYPE).toInt(), 3);
    // No camera has been chosen yet, so the store must hold no value at all, not a default number.
    EXPECT_FALSE(store->getValue(LocalSharedProxy::CAM_NUMBER).isValid());
    // The file holds a credential: its owner alone may read it.
    EXPECT_EQ(QFileInfo(store->vo.so->filePath()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_FALSE(proxy<XMLDataProxy>()->vo.videoWidth.isEmpty());

    // The connect info was posted with the time stamp alone.
    QJsonObject fetched;
    // The loop keeps the last matching request. If none matched, the object stays empty and the
    // method check fails.
    for (const QJsonValue& request : server_->requests()) {
        if (request.toObject().value("path") == "/apps/xml/connect_info.xml") fetched = request.toObject();
    }
    EXPECT_EQ(fetched.value("method"), "POST");
    EXPECT_EQ(fetched.value("fields").toObject().keys(), QStringList{"d"});
}

// A later run finds the stored account and announces it online under its stored identity.
TEST_F(SignInTest, LaterSignInRegistersOnlineWithTheStoredIdentity) {
    ASSERT_TRUE(signIn());
    const QString hash = ownHash();
    core->invoke(nullptr);  // a later app boot in the same process
    // Drops the first run's notifications, so the waits in the second signIn() cannot be met by
    // old entries.
    log->clear();
    ASSERT_TRUE(signIn());
    EXPECT_TRUE(log->last(C::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO).value("isRegistered").toBool());
    const QJsonArray online = callsNamed("requestRegisterOnline");
    ASSERT_EQ(online.size(), 1);
    EXPECT_EQ(online[0].toObject().value("record").toObject().value("client_hash"), hash);
    // Equal hashes show that the second run kept the identity and did not receive a new one.
    EXPECT_EQ(ownHash(), hash);
}

// The connect info is taken from a checked HTTPS server only.
TEST_F(SignInTest, ConnectInfoFromAnUntrustedOrMisnamedServerFailsAsATransportFault) {
    // Each case breaks one condition: the first changes the trusted authority and keeps the host,
    // the second keeps the authority and changes the host name.
    const struct {
        const char* what;
        QByteArray trusted;
        QString host;
    } cases[] = {
        {"authority not trusted", "", server_->connectInfoHost()},
        {"certificate names another host", DevserverProcess::trustedCaFile().toLocal8Bit(),
         QStringLiteral("localhost:%1").arg(server_->tlsPort())},
    };
    // The fetch's own wait is set far beyond the test's, so the failure seen is the refused
    // certificate's and never the wait running out, however slow a loaded machine is.
    qputenv("PELIVO_WAIT_TIMEOUT_MS", "600000");
    for (const auto& c : cases) {
        qputenv("PELIVO_TRUSTED_CA_FILE", c.trusted);
        qputenv("PELIVO_CONNECT_INFO_HOST", c.host.toLatin1());
        // Without this, the second case would find the first one's failure in the log and pass at
        // once.
        log->clear();
        send(C::VIEW_GET_CONNECT_INFO);
        // The 120 seconds here stay well below the 600 set for the fetch, so a fetch that merely
        // hangs fails the test.
        ASSERT_TRUE(waitFor(C::MODEL_FAILED_GET_CONNECT_INFO, 1, 120000)) << c.what;
        EXPECT_EQ(log->last(C::MODEL_FAILED_GET_CONNECT_INFO),
                  (QVariantMap{{"title", MsgConst::TITLE_FAILED_GET_CONNECT_INFO},
                               {"message", MsgConst::MSG_FAILED_GET_CONNECT_INFO}}))
            << c.what;
        // No part of the refused answer may be taken over: the address has never been set.
        EXPECT_TRUE(proxy<XMLDataProxy>()->vo.rtmpUrl.isNull()) << c.what;
    }
    qunsetenv("PELIVO_WAIT_TIMEOUT_MS");
    qputenv("PELIVO_TRUSTED_CA_FILE", DevserverProcess::trustedCaFile().toLocal8Bit());
    qputenv("PELIVO_CONNECT_INFO_HOST", server_->connectInfoHost().toLatin1());
}

TEST_F(SignInTest, AWrongPassKeyIsRefusedByTheCallServer) {
    send(C::VIEW_GET_CONNECT_INFO);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_GET_CONNECT_INFO));
    // Set after the fetch has succeeded, so the connect is the only step that meets the wrong key.
    qputenv("PELIVO_PASSKEY", "not-the-key");
    send(C::VIEW_CONNECT_SERVER);
    // The result is held until the variable is removed, because a failing ASSERT would leave the
    // test with the wrong key still set.
    const bool failed = waitFor(C::MODEL_FAILED_CONNECT_SERVER);
    qunsetenv("PELIVO_PASSKEY");
    ASSERT_TRUE(failed);
    EXPECT_FALSE(callsNamed("connect").last().toObject().value("accepted").toBool());
    EXPECT_EQ(log->count(C::CONTROLLER_SUCCESS_CONNECT_SERVER), 0);
}

TEST_F(SignInTest, RefusedRegistrationsReportTheServersReason) {
    // A non-empty reply shows the server took the script; otherwise the registration below might
    // simply succeed.
    ASSERT_TRUE(server_->callControl("script", {{"call", "requestAddClient"}, {"mode", "failed"}})
                    .size() > 0);
    send(C::VIEW_GET_CONNECT_INFO);
    ASSERT_TRUE(waitFor(C::MODEL_SUCCESS_GET_CONNECT_INFO));
    send(C::VIEW_CONNECT_SERVER);
    ASSERT_TRUE(waitFor(C::CONTROLLER_SUCCESS_CONNECT_SERVER));
    send(C::VIEW_REQUEST_ADD_CLIENT, {{"handle_name", "さくら"}, {"comment", ""}, {"sex", 2}});
    ASSERT_TRUE(waitFor(C::MODEL_FAILED_REGISTER_USER));
    EXPECT_EQ(log->last(C::MODEL_FAILED_REGISTER_USER).value("message"), "サーバーで拒否されました");
    // The account is stored only after the server accepts it, so a refusal leaves no handle name
    // for a later sign-in to find.
    EXPECT_FALSE(proxy<LocalSharedProxy>()->getValue(LocalSharedProxy::HANDLE_NAME).isValid());
}

}  // namespace
