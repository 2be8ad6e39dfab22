#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ClickSessionTest.h"
#include "app/constant/AppConst.h"
#include "app/view/component/AppPopupView.h"
#include "app/view/component/VideoChatView.h"
#include "app/view/component/subview/MainVideo.h"
#include "app/view/component/subview/SubVideo.h"
#include "component/VideoSurface.h"
#include "platform/ui/ViewNavigator.h"

namespace {

const QByteArray ROLE = "PELIVO_PEER_ROLE";
// A folder both sides share: each leaves a file there once it sees the other's picture.
const QByteArray MARKS = "PELIVO_PEER_MARKS";
const QString CALLER = QStringLiteral("かける");
const QString CALLEE = QStringLiteral("うける");

// One side of the call, in a process of its own: it signs in by the form and, as the caller,
// invites the other side once it is listed, or, as the callee, accepts the invitation; both
// then wait for the other side's moving picture on their large video.
class PeerProcessTest : public ClickSessionTest {
public:
    // The stand-in is the parent's, reached through the environment it passes on.
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}

protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(ROLE)) GTEST_SKIP() << "run by TwoProcessCallTest";
        ClickSessionTest::SetUp();
    }
    // Says this side has seen the other's picture, then waits until the other side says so
    // too: until then it may still be waiting for this side's picture.
    static bool bothHaveSeen(const QString& role, const QString& otherRole) {
        const QDir marks(qEnvironmentVariable(MARKS));
        QFile mark(marks.filePath(role));
        if (!mark.open(QIODevice::WriteOnly)) return false;
        mark.close();
        return QTest::qWaitFor([&] { return marks.exists(otherRole); }, 60000);
    }
    bool seesThePartner() {
        if (!waitForScreen("VideoChatView", 20000)) return false;
        auto* chat = qobject_cast<VideoChatView*>(navigator->activeView());
        return chat && QTest::qWaitFor(
                           [&] { return chat->mainVideo()->surface()->framesShown() >= 3; }, 20000);
    }
};

TEST_F(PeerProcessTest, Side) {
    const bool caller = qgetenv(ROLE) == "caller";
    ASSERT_TRUE(registerByForm(caller ? CALLER : CALLEE, QString()));
    if (caller) {
        ASSERT_TRUE(tapUser(CALLEE));
        ASSERT_TRUE(click("chat_button"));
        ASSERT_TRUE(waitForPopup("ChoicePopupView"));
        ASSERT_TRUE(click("yes_btn"));
    } else {
        AppPopupView* dialog = waitForPopup("ChoiceDialog", 30000);
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->messageLabel()->text(), CALLER + " さんからのクエストが来ました。");
        ASSERT_TRUE(click("yes_btn"));
    }
    ASSERT_TRUE(seesThePartner()) << qgetenv(ROLE).toStdString() << " on " << screenName().toStdString()
                                  << " after " << log->names().join(' ').toStdString();
    shoot(caller ? "two_process_caller" : "two_process_callee");
    EXPECT_TRUE(bothHaveSeen(caller ? "caller" : "callee", caller ? "callee" : "caller"));
}

class TwoProcessCallTest : public CallSessionTest {
protected:
    std::unique_ptr<QProcess> startSide(const QString& role, QTemporaryDir& homeDir) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ROLE), role);
        env.insert(QString::fromLatin1(MARKS), marks_.path());
        env.insert("HOME", homeDir.path());
        env.insert("PELIVO_INSTANCE", "pelivo-test-" + role);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {"--gtest_filter=PeerProcessTest.Side"});
        return process;
    }

private:
    QTemporaryDir marks_;
};

TEST_F(TwoProcessCallTest, OneInvitesTheOtherAcceptsAndBothSeeEachOther) {
    QTemporaryDir calleeHome, callerHome;
    auto callee = startSide("callee", calleeHome);
    ASSERT_TRUE(callee->waitForStarted());
    // The callee is online before the caller looks for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return callsNamed("requestAddClient").size() >= 1; }, 20000));
    auto caller = startSide("caller", callerHome);
    ASSERT_TRUE(caller->waitForStarted());
    for (QProcess* side : {caller.get(), callee.get()}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return side->state() == QProcess::NotRunning; }, 90000));
        EXPECT_EQ(side->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(side->exitCode(), 0);
    }
    EXPECT_EQ(callsNamed("requestChatCall").size(), 1);
    EXPECT_EQ(callsNamed("requestAnswerChatCall").size(), 1);
}

}  // namespace
