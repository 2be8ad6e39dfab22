#include <gtest/gtest.h>

#if defined(PELIVO_DEVSERVER) && defined(PELIVO_APP)

#include <sys/prctl.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <csignal>

#include "support/DevserverProcess.h"

namespace {

const QString kPrepareInfo = QStringLiteral("/sp/publisher/app/chat/php/get_prepare_info.php");

// The built app, started as a user starts it, against the stand-in: its own HOME and
// instance name, so that no other run's instance takes its launches.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(dev.start());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PELIVO_MEDIA", "synthetic");
        env.insert("PELIVO_SERVICE_HOSTS", "127.0.0.1");
        env.insert(
            "PELIVO_INSTANCE",
            QStringLiteral("pelivo-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128)));
    }
    void TearDown() override {
        for (QProcess* app : {&second, &first}) {
            if (app->state() == QProcess::NotRunning) continue;
            app->terminate();
            if (!app->waitForFinished(10000)) app->kill();
            app->waitForFinished(10000);
        }
    }

    void start(QProcess& app, const QString& performer) {
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        // A test binary that is killed takes its app with it.
        app.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        app.start(QStringLiteral(PELIVO_APP),
                  {QStringLiteral("boot_mode=1&url=%1&hash=%2").arg(dev.siteRoot(), performer)});
    }

    // Whether the stand-in has been asked for the preparation of that performer's session.
    bool prepared(const QString& performer) {
        for (const QJsonValue& request : dev.requests()) {
            const QJsonObject r = request.toObject();
            if (r.value("path").toString() == kPrepareInfo &&
                r.value("fields").toObject().value("hash").toString() == performer)
                return true;
        }
        return false;
    }

    QTemporaryDir home;
    DevserverProcess dev;
    QProcessEnvironment env;
    QProcess first;
    QProcess second;
};

// A second start hands its launch to the running app and exits at once; the running app
// starts the session that launch names.
TEST_F(SingleInstanceTest, ASecondStartHandsItsLaunchToTheRunningApp) {
    start(first, QStringLiteral("first-performer"));
    ASSERT_TRUE(first.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared(QStringLiteral("first-performer")); }, 60000))
        << "the first app never asked for its session";

    start(second, QStringLiteral("second-performer"));
    ASSERT_TRUE(second.waitForFinished(60000)) << "the second start did not hand over";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return prepared(QStringLiteral("second-performer")); }, 60000))
        << "the running app never started the handed-over session";
    EXPECT_EQ(first.state(), QProcess::Running);
}

}  // namespace

#endif
