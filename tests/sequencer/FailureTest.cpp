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
// The confirmed end's own steps, which a refused last step of the end takes as well.
const std::vector<Entry> kRegularEnd{bare(P::VIEW_STOP_TIMER_PROCESS), bare(P::VIEW_DISCONNECT),
                                     bare(P::VIEW_DEVICE_OFF), bare(P::VIEW_SHOW_END_VIEW)};

enum class Outcome { Nothing, Fatal, RegularEnd };

struct Failure {
    QString name;
    Outcome outcome;
};

std::vector<Entry> answerOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Fatal:
            return kFatalPath;
        case Outcome::RegularEnd:
            return kRegularEnd;
        case Outcome::Nothing:
            break;
    }
    return {};
}

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name.toStdString();
}

std::string failureName(const ::testing::TestParamInfo<Failure>& info) {
    return info.param.name.toStdString();
}

// Which failures end the publisher's session, and how; the rest, heard or not, change nothing.
const Failure kPublisherFailures[] = {
    {P::MODEL_FAILED_GET_PREPARE_INFO, Outcome::Fatal},
    {P::MODEL_FAILED_REQUEST_ONLINE_CLIENT, Outcome::Fatal},
    {P::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY, Outcome::Fatal},
    {P::MODEL_FAILED_REQUEST_ADD_CLIENT, Outcome::Fatal},
    {P::MODEL_FAILED_REQUEST_START_WAIT, Outcome::Fatal},
    {P::MODEL_FAILED_REQUEST_END_CHAT, Outcome::Fatal},
    {P::MODEL_FAILED_CONNECT_SERVER, Outcome::Fatal},
    {P::MODEL_CLOSE_CALLED, Outcome::Fatal},
    {P::MODEL_GET_CUT_PUBLISHER, Outcome::Fatal},
    {P::MODEL_SO_ASYNC_ERROR, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_NG_WORD, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_PUBLISHER_UPDATE, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_PUBLISH_KEY, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_OFFLINE_CLIENT, Outcome::RegularEnd},
    {P::MODEL_FAILED_REQUEST_DEL_CLIENT, Outcome::RegularEnd},
    {P::MODEL_FAILED_REQUEST_ONLINE_COMMENT, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_CAMERA_INFO, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_PLAY_KEY, Outcome::Nothing},
    {P::MODEL_FAILED_REQUEST_STATUS_MIC, Outcome::Nothing},
    {P::MODEL_FAILED_GET_AUDIENCE_PROFILE, Outcome::Nothing},
};

const Failure kAudienceFailures[] = {
    {A::MODEL_FAILED_GET_APP_INFO, Outcome::Fatal},
    {A::MODEL_FAILED_REQUEST_ONLINE_CLIENT, Outcome::Fatal},
    {A::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY, Outcome::Fatal},
    {A::MODEL_FAILED_REQUEST_ADD_CLIENT, Outcome::Fatal},
    {A::MODEL_FAILED_REQUEST_START_CHAT, Outcome::Fatal},
    {A::MODEL_FAILED_REQUEST_END_CHAT, Outcome::Fatal},
    {A::MODEL_FAILED_CONNECT_SERVER, Outcome::Fatal},
    {A::MODEL_FAILED_REQUEST_NG_WORD, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_AUDIENCE_UPDATE, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_PUBLISH_KEY, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_PLAY_KEY, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_CHANGE_IMAGE_QUALITY, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_POINT_INFO, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_DEL_CLIENT, Outcome::RegularEnd},
    {A::MODEL_FAILED_REQUEST_OFFLINE_CLIENT, Outcome::RegularEnd},
    {A::MODEL_FAILED_REQUEST_CAMERA_INFO, Outcome::Nothing},
    {A::MODEL_SO_ASYNC_ERROR, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_STATUS_MIC, Outcome::Nothing},
    {A::MODEL_FAILED_REQUEST_STATUS_CAMERA, Outcome::Nothing},
    {A::MODEL_FAILED_GET_PUBLISHER_PROFILE, Outcome::Nothing},
    {A::MODEL_FAILED_GET_DEVICE_SETTING, Outcome::Nothing},
    {A::MODEL_FAILED_GET_CONNECT_INFO, Outcome::Nothing},
    {A::MODEL_CLOSE_CALLED, Outcome::Nothing},
};

class PubFailureTest : public PubFixture, public ::testing::WithParamInterface<Failure> {};
class AudFailureTest : public AudFixture, public ::testing::WithParamInterface<Failure> {};

// The fatal path saves no end reason and makes no end request.
TEST_P(PubFailureTest, EachFailureEndsTheSessionAsItsKindSaysOrNot) {
    EXPECT_EQ(answerTo(GetParam().name, kRefusal), answerOf(GetParam().outcome));
}

TEST_P(AudFailureTest, EachFailureEndsTheSessionAsItsKindSaysOrNot) {
    EXPECT_EQ(answerTo(GetParam().name, kRefusal), answerOf(GetParam().outcome));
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

// However the end's last steps answer, and however often, the session ends once.
TEST_F(AudFixture, TheRegularEndRunsOncePerRun) {
    EXPECT_EQ(answerTo(A::MODEL_FAILED_REQUEST_DEL_CLIENT, kRefusal), kRegularEnd);
    EXPECT_TRUE(answerTo(A::MODEL_FAILED_REQUEST_OFFLINE_CLIENT, kRefusal).empty());
    EXPECT_TRUE(answerTo(A::MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT).empty());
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

// A second confirmation before the server's first start-wait notice would start a second join
// chain (two wait infos, two connections); one runs per confirmation until a step fails.
TEST_F(PubFixture, ASecondStartWaitConfirmationStartsNoSecondChain) {
    harness.confirmStartWait(1);
    EXPECT_EQ(answerTo(P::VIEW_CONFIRMED_START_WAIT, [&] { harness.confirmStartWait(0); }),
              std::vector<Entry>{});
    answerTo(P::MODEL_SUCCESS_GET_WAIT_INFO, {{"result", "1"}, {"ghost", "0"}});
    EXPECT_EQ(answerTo(P::VIEW_CONFIRMED_START_WAIT, [&] { harness.confirmStartWait(1); }),
              std::vector<Entry>{});
    answerTo(P::MODEL_GET_START_WAIT, {{"result", 1}});
    EXPECT_EQ(answerTo(P::VIEW_CONFIRMED_START_WAIT, [&] { harness.confirmStartWait(0); }),
              std::vector<Entry>{});
}

// A refused NG-word request stalls the join; the words may come all the same, and then the
// join goes on on its connection and a confirmation starts none beside it. Without the words
// a confirmation ends the stalled attempt before it starts over.
TEST_F(PubFixture, ARefusedNgWordRequestHoldsTheLatchWhileTheJoinCanGoOn) {
    harness.confirmStartWait(0);
    answerTo(P::MODEL_FAILED_REQUEST_NG_WORD, kRefusal);
    answerTo(P::MODEL_GET_NG_WORD, {{"ng_comments", QVariantList{}}});
    EXPECT_EQ(answerTo(P::VIEW_CONFIRMED_START_WAIT, [&] { harness.confirmStartWait(0); }),
              std::vector<Entry>{});
}

TEST_F(PubFixture, AConfirmationAfterAStalledJoinEndsItBeforeStartingOver) {
    harness.confirmStartWait(0);
    answerTo(P::MODEL_FAILED_REQUEST_NG_WORD, kRefusal);
    EXPECT_EQ(answerTo(P::VIEW_CONFIRMED_START_WAIT, [&] { harness.confirmStartWait(0); }),
              (std::vector<Entry>{bare(P::VIEW_STOP_TIMER_PROCESS), bare(P::VIEW_DISCONNECT),
                                  with(P::VIEW_GET_WAIT_INFO, {{"meet_flg", 0}})}));
}

// Closing the explanation sets the devices up only in preparation: once waiting has begun the
// microphone stays off and the camera stays where waiting put it.
TEST_F(PubFixture, ALateCloseOfTheExplanationTouchesNoDevice) {
    core->sendNotification(P::CONTROLLER_SUCCESS_SET_CAMERA_SETTING);
    EXPECT_EQ(journal.count(P::VIEW_CHANGE_MIC_ON_OFF), 0);
    answerTo(P::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE);
    EXPECT_EQ(journal.count(P::VIEW_CHANGE_MIC_ON_OFF), 1);
    harness.confirmStartWait(0);
    answerTo(P::MODEL_GET_START_WAIT, {{"result", 1}});
    EXPECT_EQ(answerTo(P::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE), std::vector<Entry>{});
}

}  // namespace
