/*
 * Checks in which order notifications go out when a request is answered while it is still being
 * sent. A case lists the replies the journal plays, a trigger and the names expected after it;
 * playNesting registers the replies, sends the trigger and returns the recorded names. An answer
 * and what it causes must stand between the request and whatever the outer transition sends next.
 * Publisher and audience have their own table and fixture but share the structs and the helper.
 */
#include "SequencerFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/Pub_ChatView.h"
#include "support/QtPrinters.h"

// Commands that answer at once are played by the journal, so the answer's own transition
// runs inside the one that caused it, as with the real commands.
namespace {

struct Reply {
    QString request;
    QString answer;
    QVariantMap body;
};

struct Nesting {
    const char* label;
    std::vector<Reply> replies;
    QString trigger;
    QVariantMap body;
    // The names recorded after the trigger. The trigger itself is not listed, but the answers
    // played by the journal are.
    QStringList order;
};

// GoogleTest finds this by argument type and prints the label of a failing case instead of the
// bytes of the struct.
void PrintTo(const Nesting& n, std::ostream* os) {
    *os << n.label;
}

template <class Fixture>
QStringList playNesting(Fixture& f, const Nesting& n) {
    // The replies have to be in place before the trigger goes out, because the requests they
    // answer are sent inside answerTo. A reply registered later would leave its part of the chain
    // out of the list.
    for (const Reply& r : n.replies) {
        if (r.body.isEmpty()) {
            f.journal.answer(r.request, r.answer);
        } else {
            f.journal.answer(r.request, r.answer, r.body);
        }
    }
    QStringList names;
    // Only the names are kept, so a wrong body goes unnoticed here; for the publisher,
    // PubTransitionTest compares the bodies.
    for (const Entry& e : f.answerTo(n.trigger, n.body)) names.append(e.name);
    return names;
}

using P = Pub_AppConst;
using PubFixture = SequencerFixture<Pub_ApplicationFacade, Pub_ChatView, Pub_AppConst>;

// In PrepareModeBeforeMicrophone the camera request is answered at once, so the prepare mode and
// the explanation come before the microphone and the speaker volume, which the outer transition
// sends only when the camera request returns. In the two refused cases VIEW_DEVICE_OFF stands
// twice: once from the leave and once from the answer to the refusal. After a time-out VIEW_EXIT
// comes last, when the nested end has already shown its screen.
const Nesting kPublisher[] = {
    {"VersionCheckInsidePrepareInfo",
     {{P::VIEW_CHECK_APP_VERSION, P::CONTROLLER_SUCCESS_CHECK_APP_VERSION, {}}},
     P::MODEL_SUCCESS_GET_PREPARE_INFO,
     {{"nickname", "n"}, {"version", "1"}},
     {P::VIEW_UPDATE_MY_CLIENT, P::VIEW_CHECK_APP_VERSION, P::CONTROLLER_SUCCESS_CHECK_APP_VERSION,
      P::VIEW_GET_DEVICE_SETTING}},
    {"UpdateInsidePrepareInfo",
     {{P::VIEW_CHECK_APP_VERSION, P::CONTROLLER_FAILED_CHECK_APP_VERSION, {}}},
     P::MODEL_SUCCESS_GET_PREPARE_INFO,
     {{"nickname", "n"}, {"version", "9"}},
     {P::VIEW_UPDATE_MY_CLIENT, P::VIEW_CHECK_APP_VERSION, P::CONTROLLER_FAILED_CHECK_APP_VERSION,
      P::VIEW_SHOW_NEED_UPDATE}},
    {"PermissionInsideSettingsFile",
     {{P::VIEW_SAVE_DEVICE_SETTING, P::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING, {}}},
     P::MODEL_SUCCESS_GET_DEVICE_SETTING,
     {{"xml", "x"}},
     {P::VIEW_SAVE_DEVICE_SETTING, P::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING,
      P::VIEW_GET_DEVICE_PERMISSION}},
    {"PrepareModeBeforeMicrophone",
     {{P::VIEW_SET_CAMERA_SETTING, P::CONTROLLER_SUCCESS_SET_CAMERA_SETTING, {}}},
     P::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION,
     {},
     {P::VIEW_SET_CAMERA_SETTING, P::CONTROLLER_SUCCESS_SET_CAMERA_SETTING,
      P::VIEW_SET_PREPARE_MODE, P::VIEW_SHOW_EXPLANE_PREPARE_MODE, P::VIEW_SET_MIC_SETTING,
      P::VIEW_SET_SPEAKER_VOLUME}},
    {"StartWaitInsideOwnRecord",
     {{P::VIEW_START_UPDATE_TIMER, P::CONTROLLER_START_UPDATE_TIMER, {}}},
     P::MODEL_GET_ADD_MY_CLIENT,
     {{"hash", "me"}},
     {P::VIEW_UPDATE_MY_CLIENT, P::VIEW_START_UPDATE_TIMER, P::CONTROLLER_START_UPDATE_TIMER,
      P::VIEW_REQUEST_START_WAIT}},
    {"PublishedInsidePublishKey",
     {{P::VIEW_START_PUBLISH, P::MODEL_PUBLISHED, {}}},
     P::MODEL_GET_PUBLISH_KEY,
     {{"key", "k"}},
     {P::VIEW_START_PUBLISH, P::MODEL_PUBLISHED, P::VIEW_ATTACH_CAMERA_TO_STREAM,
      P::VIEW_SEND_CAMERA_INFO, P::VIEW_ATTACH_MIC_TO_STREAM}},
    // Refused before the first start-wait notice, when the room may already be joined.
    {"RefusedLeaveClosesTheConnection",
     {{P::VIEW_REQUEST_END_CHAT, P::CONTROLLER_FAILED_REQUEST_END_CHAT, {}}},
     P::VIEW_ACCEPT_CONFIRM_EXIT,
     {{"chat_mode", 0}, {"stat", 0}, {"trigger", "controller_show_confirm_exit"}},
     {P::VIEW_SAVE_END_REASON, P::VIEW_STOP_TIMER_PROCESS, P::VIEW_STOP_STREAM, P::VIEW_DEVICE_OFF,
      P::VIEW_REQUEST_END_CHAT, P::CONTROLLER_FAILED_REQUEST_END_CHAT, P::VIEW_DEVICE_OFF,
      P::VIEW_DISCONNECT, P::VIEW_SHOW_END_VIEW}},
    {"RefusedTimeOutShowsTheEndBeforeQuitting",
     {{P::VIEW_REQUEST_END_CHAT, P::CONTROLLER_FAILED_REQUEST_END_CHAT, {}}},
     P::DEACTIVE_TIMEOUT,
     {},
     {P::VIEW_SAVE_END_REASON, P::VIEW_STOP_TIMER_PROCESS, P::VIEW_STOP_STREAM, P::VIEW_DEVICE_OFF,
      P::VIEW_REQUEST_END_CHAT, P::CONTROLLER_FAILED_REQUEST_END_CHAT, P::VIEW_DEVICE_OFF,
      P::VIEW_DISCONNECT, P::VIEW_SHOW_END_VIEW, P::VIEW_EXIT}},
};

class PubNestingTest : public PubFixture, public ::testing::WithParamInterface<Nesting> {};

TEST_P(PubNestingTest, AnswersMadeAtOnceRunInsideTheirCause) {
    EXPECT_EQ(playNesting(*this, GetParam()), GetParam().order);
}

// The label becomes the last part of the test's name, so it must be unique within its table and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Publisher, PubNestingTest, ::testing::ValuesIn(kPublisher),
                         [](const auto& info) { return std::string(info.param.label); });

using A = Aud_AppConst;
using AudFixture = SequencerFixture<Aud_ApplicationFacade, Aud_ChatView, Aud_AppConst>;

const QVariantMap kDisconnected{{"reason", 8}, {"code", ""}};
// The first four names are the leave's own sends. The end request is then answered by the
// connection failure, whose fatal path adds the last five, so the timer and the stream are stopped
// twice while the end screen is asked for once. The list must stay above kAudience, which copies
// it during initialization.
const QStringList kLeaveBeforeConnection{A::VIEW_SAVE_END_REASON,
                                         A::VIEW_STOP_TIMER_PROCESS,
                                         A::VIEW_STOP_STREAM,
                                         A::VIEW_REQUEST_END_CHAT,
                                         A::MODEL_FAILED_CONNECT_SERVER,
                                         A::VIEW_STOP_TIMER_PROCESS,
                                         A::VIEW_STOP_STREAM,
                                         A::VIEW_DEVICE_OFF,
                                         A::VIEW_DISCONNECT,
                                         A::VIEW_SHOW_END_VIEW};

// ModeBroadcastBeforeMicrophoneAndJoin nests three answers: saving the settings leads to the
// camera, the camera to the chat info, and the chat info with chat_mode 6 to VIEW_SET_PEEP_MODE.
// Only when these have returned do the microphone, the speaker volume and VIEW_GET_CONNECT_INFO
// follow, so the mode is known before the join begins.
const Nesting kAudience[] = {
    {"ModeBroadcastBeforeMicrophoneAndJoin",
     {{A::VIEW_SAVE_DEVICE_SETTING, A::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING, {}},
      {A::VIEW_SET_CAMERA_SETTING, A::CONTROLLER_SUCCESS_SET_CAMERA_SETTING, {}},
      {A::VIEW_GET_CHAT_INFO, A::CONTROLLER_SUCCESS_GET_CHAT_INFO, {{"chat_mode", 6}}}},
     A::MODEL_SUCCESS_GET_DEVICE_SETTING,
     {{"xml", "x"}},
     {A::VIEW_SAVE_DEVICE_SETTING, A::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING,
      A::VIEW_SET_CAMERA_SETTING, A::CONTROLLER_SUCCESS_SET_CAMERA_SETTING, A::VIEW_GET_CHAT_INFO,
      A::CONTROLLER_SUCCESS_GET_CHAT_INFO, A::VIEW_SET_PEEP_MODE, A::VIEW_SET_MIC_SETTING,
      A::VIEW_SET_SPEAKER_VOLUME, A::VIEW_GET_CONNECT_INFO}},
    {"PermissionInsideVersionCheck",
     {{A::VIEW_CHECK_APP_VERSION, A::CONTROLLER_SUCCESS_CHECK_APP_VERSION, {}},
      {A::VIEW_GET_DEVICE_PERMISSION, A::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION, {}}},
     A::MODEL_SUCCESS_GET_APP_INFO,
     {{"version", "1"}},
     {A::VIEW_CHECK_APP_VERSION, A::CONTROLLER_SUCCESS_CHECK_APP_VERSION,
      A::VIEW_GET_DEVICE_PERMISSION, A::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION,
      A::VIEW_GET_DEVICE_SETTING}},
    {"StartChatBeforePointInfo",
     {{A::VIEW_START_UPDATE_TIMER, A::CONTROLLER_START_UPDATE_TIMER, {}}},
     A::MODEL_GET_ADD_MY_CLIENT,
     {{"room_user_hash", "me"}},
     {A::VIEW_UPDATE_MY_CLIENT, A::VIEW_START_UPDATE_TIMER, A::CONTROLLER_START_UPDATE_TIMER,
      A::VIEW_REQUEST_START_CHAT, A::VIEW_REQUEST_POINT_INFO}},
    {"PublishedInsidePublishKey",
     {{A::VIEW_START_PUBLISH, A::MODEL_PUBLISHED, {}}},
     A::MODEL_GET_PUBLISH_KEY,
     {{"key", "k"}},
     {A::VIEW_START_PUBLISH, A::MODEL_PUBLISHED, A::VIEW_ATTACH_MIC_TO_STREAM,
      A::VIEW_CHANGE_MIC_ON_OFF}},
    {"LeaveBeforeConnectionEndsThroughTheFatalPath",
     {{A::VIEW_REQUEST_END_CHAT, A::MODEL_FAILED_CONNECT_SERVER, kDisconnected}},
     A::VIEW_ACCEPT_CONFIRM_EXIT,
     {{"trigger", "view_show_confirm_exit"}},
     kLeaveBeforeConnection},
    {"TimeOutBeforeConnectionShowsTheEndBeforeQuitting",
     {{A::VIEW_REQUEST_END_CHAT, A::MODEL_FAILED_CONNECT_SERVER, kDisconnected}},
     A::DEACTIVE_TIMEOUT,
     {},
     kLeaveBeforeConnection + QStringList{A::VIEW_EXIT}},
};

class AudNestingTest : public AudFixture, public ::testing::WithParamInterface<Nesting> {};

TEST_P(AudNestingTest, AnswersMadeAtOnceRunInsideTheirCause) {
    EXPECT_EQ(playNesting(*this, GetParam()), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Audience, AudNestingTest, ::testing::ValuesIn(kAudience),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
