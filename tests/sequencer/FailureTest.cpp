#include <QLoggingCategory>

#include "SequencerFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/view/component/Pub_ChatView.h"
#include "support/QtPrinters.h"

namespace {

using P = Pub_AppConst;
using A = Aud_AppConst;
using PubFixture = SequencerFixture<Pub_ApplicationFacade, Pub_ChatView, Pub_AppConst>;
using AudFixture = SequencerFixture<Aud_ApplicationFacade, Aud_ChatView, Aud_AppConst>;

// A server's refusal as the client raises it.
const QVariantMap kRefusal{{"result", 0}, {"reason", 3}};

const std::vector<Entry> kFatalPath{bare(P::VIEW_STOP_TIMER_PROCESS), bare(P::VIEW_STOP_STREAM),
                                    bare(P::VIEW_DEVICE_OFF), bare(P::VIEW_DISCONNECT),
                                    bare(P::VIEW_SHOW_END_VIEW)};

struct Failure {
    QString name;
    bool fatal;
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name.toStdString();
}

std::string failureName(const ::testing::TestParamInfo<Failure>& info) {
    return info.param.name.toStdString();
}

// Which failures end the publisher's session; the rest, heard or not, change nothing.
const Failure kPublisherFailures[] = {
    {P::MODEL_FAILED_GET_PREPARE_INFO, true},
    {P::MODEL_FAILED_REQUEST_ONLINE_CLIENT, true},
    {P::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY, true},
    {P::MODEL_FAILED_REQUEST_ADD_CLIENT, true},
    {P::MODEL_FAILED_REQUEST_START_WAIT, true},
    {P::MODEL_FAILED_REQUEST_END_CHAT, true},
    {P::MODEL_FAILED_CONNECT_SERVER, true},
    {P::MODEL_CLOSE_CALLED, true},
    {P::MODEL_GET_CUT_PUBLISHER, true},
    {P::MODEL_SO_ASYNC_ERROR, false},
    {P::MODEL_FAILED_REQUEST_NG_WORD, false},
    {P::MODEL_FAILED_REQUEST_PUBLISHER_UPDATE, false},
    {P::MODEL_FAILED_REQUEST_PUBLISH_KEY, false},
    {P::MODEL_FAILED_REQUEST_OFFLINE_CLIENT, false},
    {P::MODEL_FAILED_REQUEST_DEL_CLIENT, false},
    {P::MODEL_FAILED_REQUEST_ONLINE_COMMENT, false},
    {P::MODEL_FAILED_REQUEST_CAMERA_INFO, false},
    {P::MODEL_FAILED_REQUEST_PLAY_KEY, false},
    {P::MODEL_FAILED_REQUEST_STATUS_MIC, false},
    {P::MODEL_FAILED_GET_AUDIENCE_PROFILE, false},
};

const Failure kAudienceFailures[] = {
    {A::MODEL_FAILED_GET_APP_INFO, true},
    {A::MODEL_FAILED_REQUEST_ONLINE_CLIENT, true},
    {A::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY, true},
    {A::MODEL_FAILED_REQUEST_ADD_CLIENT, true},
    {A::MODEL_FAILED_REQUEST_START_CHAT, true},
    {A::MODEL_FAILED_REQUEST_END_CHAT, true},
    {A::MODEL_FAILED_CONNECT_SERVER, true},
    {A::MODEL_FAILED_REQUEST_NG_WORD, false},
    {A::MODEL_FAILED_REQUEST_AUDIENCE_UPDATE, false},
    {A::MODEL_FAILED_REQUEST_PUBLISH_KEY, false},
    {A::MODEL_FAILED_REQUEST_PLAY_KEY, false},
    {A::MODEL_FAILED_REQUEST_CHANGE_IMAGE_QUALITY, false},
    {A::MODEL_FAILED_REQUEST_POINT_INFO, false},
    {A::MODEL_FAILED_REQUEST_DEL_CLIENT, false},
    {A::MODEL_FAILED_REQUEST_OFFLINE_CLIENT, false},
    {A::MODEL_FAILED_REQUEST_CAMERA_INFO, false},
    {A::MODEL_SO_ASYNC_ERROR, false},
    {A::MODEL_FAILED_REQUEST_STATUS_MIC, false},
    {A::MODEL_FAILED_REQUEST_STATUS_CAMERA, false},
    {A::MODEL_FAILED_GET_PUBLISHER_PROFILE, false},
    {A::MODEL_FAILED_GET_DEVICE_SETTING, false},
    {A::MODEL_FAILED_GET_CONNECT_INFO, false},
    {A::MODEL_CLOSE_CALLED, false},
};

class PubFailureTest : public PubFixture, public ::testing::WithParamInterface<Failure> {};
class AudFailureTest : public AudFixture, public ::testing::WithParamInterface<Failure> {};

// The fatal path saves no end reason and makes no end request.
TEST_P(PubFailureTest, FatalOnesEndTheSessionTheOthersChangeNothing) {
    const std::vector<Entry> expected = GetParam().fatal ? kFatalPath : std::vector<Entry>{};
    EXPECT_EQ(answerTo(GetParam().name, kRefusal), expected);
}

TEST_P(AudFailureTest, FatalOnesEndTheSessionTheOthersChangeNothing) {
    const std::vector<Entry> expected = GetParam().fatal ? kFatalPath : std::vector<Entry>{};
    EXPECT_EQ(answerTo(GetParam().name, kRefusal), expected);
}

INSTANTIATE_TEST_SUITE_P(Publisher, PubFailureTest, ::testing::ValuesIn(kPublisherFailures),
                         failureName);
INSTANTIATE_TEST_SUITE_P(Audience, AudFailureTest, ::testing::ValuesIn(kAudienceFailures),
                         failureName);

// A disconnected client answers every call with a failure at once, so one transition can
// raise two of them; a second failure later in the run must not end the session again.
TEST_F(AudFixture, FatalPathRunsOncePerRun) {
    const QVariantMap disconnected{{"reason", 8}, {"code", ""}};
    journal.answer(A::VIEW_ATTACH_MIC_TO_STREAM, A::MODEL_FAILED_CONNECT_SERVER, disconnected);
    journal.answer(A::VIEW_CHANGE_MIC_ON_OFF, A::MODEL_FAILED_CONNECT_SERVER, disconnected);
    answerTo(A::MODEL_PUBLISHED);
    EXPECT_EQ(journal.count(A::MODEL_FAILED_CONNECT_SERVER), 2);
    EXPECT_EQ(journal.count(A::VIEW_SHOW_END_VIEW), 1);
    EXPECT_EQ(journal.count(A::VIEW_STOP_TIMER_PROCESS), 1);

    EXPECT_TRUE(answerTo(A::MODEL_FAILED_REQUEST_START_CHAT, kRefusal).empty());
}

TEST_F(PubFixture, FatalPathRunsOncePerRun) {
    EXPECT_EQ(answerTo(P::MODEL_FAILED_REQUEST_ADD_CLIENT, kRefusal), kFatalPath);
    EXPECT_TRUE(answerTo(P::MODEL_FAILED_CONNECT_SERVER, {{"reason", 16}}).empty());
}

// Closing the connection at the regular end may itself raise a connection failure.
TEST_F(PubFixture, EndScreenIsAskedForOnceWhenTheRegularEndFails) {
    journal.answer(P::VIEW_DISCONNECT, P::MODEL_FAILED_CONNECT_SERVER, {{"reason", 16}});
    answerTo(P::MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT);
    EXPECT_EQ(journal.count(P::VIEW_SHOW_END_VIEW), 1);
}

struct StepFailure {
    QString failure;
    QString step;
    QString message;
};

void PrintTo(const StepFailure& f, std::ostream* os) {
    *os << f.failure.toStdString();
}

const StepFailure kStepFailures[] = {
    {P::MODEL_FAILED_GET_DEVICE_SETTING, P::VIEW_GET_DEVICE_SETTING,
     "設定ファイルの取得に失敗しました。"},
    {P::MODEL_FAILED_GET_WAIT_INFO, P::VIEW_GET_WAIT_INFO, "待機情報の取得に失敗しました。"},
    {P::MODEL_FAILED_GET_CONNECT_INFO, P::VIEW_GET_CONNECT_INFO, "接続情報の取得に失敗しました。"},
};

QStringList gLogLines;

void keepLogLine(QtMsgType, const QMessageLogContext&, const QString& line) {
    gLogLines.append(line);
}

class StepFailureTest : public PubFixture, public ::testing::WithParamInterface<StepFailure> {
public:
    void SetUp() override {
        PubFixture::SetUp();
        gLogLines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("pelivo.pub=true"));
        previous_ = qInstallMessageHandler(keepLogLine);
    }
    void TearDown() override {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
        PubFixture::TearDown();
    }

private:
    QtMessageHandler previous_ = nullptr;
};

// The session stays where it is, but the performer is told, and a later popup can show it.
TEST_P(StepFailureTest, ThePerformerIsToldAndTheSessionStays) {
    const StepFailure& f = GetParam();
    const QVariantMap failure{{"result", 0}, {"reason", 5}, {"token", "secret-token"}};
    EXPECT_EQ(
        answerTo(f.failure, failure),
        std::vector<Entry>{with(P::VIEW_SHOW_STEP_FAILED,
                                {{"title", "エラー"}, {"message", f.message}, {"step", f.step}})});
    ASSERT_EQ(gLogLines.size(), 1);
    EXPECT_TRUE(gLogLines.front().contains(f.message));
    EXPECT_TRUE(gLogLines.front().contains("reason=5"));
    EXPECT_FALSE(gLogLines.front().contains("secret"));
}

TEST_P(StepFailureTest, ATransportFaultWithoutBodyIsToldToo) {
    EXPECT_EQ(journal.count(P::VIEW_SHOW_STEP_FAILED), 0);
    answerTo(GetParam().failure);
    EXPECT_EQ(journal.count(P::VIEW_SHOW_STEP_FAILED), 1);
    ASSERT_EQ(gLogLines.size(), 1);
    EXPECT_FALSE(gLogLines.front().contains("reason="));
}

INSTANTIATE_TEST_SUITE_P(Publisher, StepFailureTest, ::testing::ValuesIn(kStepFailures),
                         [](const auto& info) { return info.param.step.toStdString(); });

// After a failed wait info the start-wait bar is still there, so a new confirmation asks again.
TEST_F(PubFixture, AFailedWaitInfoCanBeTriedAgain) {
    harness.confirmStartWait(0);
    answerTo(P::MODEL_FAILED_GET_WAIT_INFO);
    EXPECT_EQ(answerTo(P::VIEW_CONFIRMED_START_WAIT, [&] { harness.confirmStartWait(0); }),
              std::vector<Entry>{with(P::VIEW_GET_WAIT_INFO, {{"meet_flg", 0}})});
}

}  // namespace
