/*
 * Sends the publisher's application one notification at a time and compares the notifications that
 * follow, bodies included, with an expected list. Most cases are rows of kTransitions, which
 * PubTransitionTest runs one by one, each in a fixture of its own; the helpers above the table
 * build the lists that several rows share. No replies are registered with the journal here, so a
 * row covers a single step of the session and the next row often starts from the answer to its
 * last request. The explanation has a separate test because its answers depend on what was sent
 * earlier.
 */
#include <QObject>

#include "SequencerFixture.h"
#include "pub/Pub_ApplicationFacade.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/view/component/Pub_ChatView.h"
#include "support/QtPrinters.h"

namespace {

using C = Pub_AppConst;
using PubFixture = SequencerFixture<Pub_ApplicationFacade, Pub_ChatView, Pub_AppConst>;

// A plain object is enough, as the rows only pass its address along. It has static storage, so the
// pointer kept in the table stays valid for the whole run.
QObject kCameraButton;
// CameraSettingClicked puts this pointer into both the trigger and the expected body, so the popup
// must be given the very object that was clicked.
QObject* const kButton = &kCameraButton;

// Serves as the trigger's body and as the expected body of VIEW_CONNECT_SERVER, so the answer has
// to be passed on whole, "result" included. PrepareInfo differs: there only the nickname and the
// version are picked out.
const QVariantMap kConnectInfo{{"result", "1"},
                               {"token", "t"},
                               {"url", "127.0.0.1/x"},
                               {"room_hash", "r"},
                               {"room_user_hash", "u"}};
// The body of ExitAccepted's trigger has no reason, so the leave adds this one itself. The saved
// end reason, the end request and, after a background time-out, VIEW_EXIT must all carry the same
// value.
const QVariantMap kExit{{"reason", 14}};
// The report of the video that shows the own camera after a pick that gave no camera.
QVariantMap halfTurnWithoutCamera() {
    // The three CameraChanged rows expect this same body; the chat info decides the rest. With
    // chat_mode 0 it goes to the main video and with 4 to the sub video, and the row with stat 0
    // leaves out VIEW_ATTACH_CAMERA_TO_STREAM.
    return {{"rotation", 180.0}, {"cam_width", 0.0}, {"cam_height", 0.0}};
}
// Shared by an accepted exit, a count-down that ran out and a background time-out. The list stops
// at the end request: the connection is closed and the end screen shown only by a later step,
// either after the end notice, the deleted record and going offline, or at once when the request
// is refused (EndRefused).
const std::vector<Entry> kLeave{with(C::VIEW_SAVE_END_REASON, kExit),
                                bare(C::VIEW_STOP_TIMER_PROCESS), bare(C::VIEW_STOP_STREAM),
                                bare(C::VIEW_DEVICE_OFF), with(C::VIEW_REQUEST_END_CHAT, kExit)};

// The two moves differ in chatMode, 4 for the two-shot and 5 for the premium one, while stat is 2
// in both. The new mode goes out first, ahead of the chat screen and the key requests. The own
// camera ends up in the sub video because the main one is taken by the partner's stream once the
// play key arrives (PlayKey).
std::vector<Entry> moveSends(int chatMode) {
    return {with(C::VIEW_UPDATE_MY_CLIENT, {{"chat_mode", chatMode}, {"stat", 2}}),
            bare(C::VIEW_SHOW_CHAT_START),
            bare(C::VIEW_REQUEST_PUBLISH_KEY),
            bare(C::VIEW_REQUEST_PLAY_KEY),
            bare(C::VIEW_GET_PUBLISHER_INFO),
            bare(C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO)};
}

// Built on moveSends, so a change to the common steps reaches both moves; the premium one has a
// system comment as its seventh and last send.
std::vector<Entry> premiumMoveSends() {
    std::vector<Entry> sends = moveSends(5);
    // The nickname is expected as a key even though it names nobody, since a body without the key
    // would be a different map.
    sends.push_back(
        with(C::VIEW_ADD_SYSTEM_COMMENT_LOG, {{"comment", Pub_MsgConst::MOVE_PREMIUM_COMMENT},
                                              {"nickname", QString()},
                                              {"font_color", "#3300cc"}}));
    return sends;
}

// Takes the list by value, so the caller's kLeave keeps its five entries for the other rows, while
// BackgroundTimeOut gets six with VIEW_EXIT at the end.
std::vector<Entry> plus(std::vector<Entry> first, const Entry& last) {
    first.push_back(last);
    return first;
}

// The transitions whose answer follows from the trigger and its body alone.
const Transition kTransitions[] = {
    {"PrepareInfo",
     C::MODEL_SUCCESS_GET_PREPARE_INFO,
     {{"result", "1"}, {"reason", "0"}, {"nickname", "ゆい"}, {"version", "1.2.0"}},
     {with(C::VIEW_UPDATE_MY_CLIENT, {{"nickname", "ゆい"}}),
      with(C::VIEW_CHECK_APP_VERSION, {{"required_version", "1.2.0"}})}},
    {"VersionTooOld", C::CONTROLLER_FAILED_CHECK_APP_VERSION, {}, {bare(C::VIEW_SHOW_NEED_UPDATE)}},
    {"VersionAccepted",
     C::CONTROLLER_SUCCESS_CHECK_APP_VERSION,
     {},
     {bare(C::VIEW_GET_DEVICE_SETTING)}},
    {"SettingsFile",
     C::MODEL_SUCCESS_GET_DEVICE_SETTING,
     {{"xml", "<setting/>"}},
     {with(C::VIEW_SAVE_DEVICE_SETTING, {{"xml", "<setting/>"}})}},
    {"SettingsSaved",
     C::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING,
     {},
     {bare(C::VIEW_GET_DEVICE_PERMISSION)}},
    {"PermissionsAsked",
     C::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION,
     {},
     {bare(C::VIEW_SET_CAMERA_SETTING), bare(C::VIEW_SET_MIC_SETTING),
      bare(C::VIEW_SET_SPEAKER_VOLUME)}},
    {"CameraSettingsApplied",
     C::CONTROLLER_SUCCESS_SET_CAMERA_SETTING,
     {},
     {bare(C::VIEW_SET_PREPARE_MODE), bare(C::VIEW_SHOW_EXPLANE_PREPARE_MODE)}},
    {"RendezvousClicked",
     C::VIEW_CLICK_START_RENDEZVOUS,
     {},
     {with(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 1}})}},
    {"StartWaitClicked",
     C::VIEW_CLICK_START_WAIT,
     {},
     {with(C::VIEW_SHOW_CONFIRM_START_WAIT, {{"meet_flg", 0}})}},
    {"RendezvousConfirmed",
     C::VIEW_CONFIRMED_START_WAIT,
     {{"meet_flg", 1}},
     {with(C::VIEW_GET_WAIT_INFO, {{"meet_flg", 1}})}},
    {"GhostAsText",
     C::MODEL_SUCCESS_GET_WAIT_INFO,
     {{"result", "1"}, {"ghost", "1"}},
     {bare(C::VIEW_SHOW_ALREADY_LOGGED_IN)}},
    {"GhostAsFractionText",
     C::MODEL_SUCCESS_GET_WAIT_INFO,
     {{"result", "1"}, {"ghost", "1.0"}},
     {bare(C::VIEW_SHOW_ALREADY_LOGGED_IN)}},
    {"NoGhost",
     C::MODEL_SUCCESS_GET_WAIT_INFO,
     {{"result", "1"}, {"ghost", "0"}, {"first_mask", "1"}},
     {with(C::VIEW_UPDATE_WAIT_PARAM, {{"result", "1"}, {"ghost", "0"}, {"first_mask", "1"}}),
      bare(C::VIEW_GET_CONNECT_INFO)}},
    {"ConnectInfo",
     C::MODEL_SUCCESS_GET_CONNECT_INFO,
     kConnectInfo,
     {with(C::VIEW_CONNECT_SERVER, kConnectInfo)}},
    {"Connected", C::MODEL_SUCCESS_CONNECT_SERVER, {}, {bare(C::VIEW_CONNECT_SO)}},
    {"SharedObjectSynced", C::MODEL_SUCCESS_CONNECT_SO, {}, {bare(C::VIEW_REQUEST_ONLINE_CLIENT)}},
    {"Online",
     C::MODEL_SUCCESS_REQUEST_ONLINE_CLIENT,
     {},
     {bare(C::VIEW_REQUEST_FUNCTIONAL_ACTIVITY)}},
    {"FunctionSwitches",
     C::MODEL_GET_FUNCTIONAL_ACTIVITY,
     {{"data", QVariantMap{{"chat", 1}}}},
     {with(C::VIEW_UPDATE_FUNCTIONAL_ACTIVITY, {{"data", QVariantMap{{"chat", 1}}}})}},
    {"FunctionSwitchesKept",
     C::CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY,
     {},
     {bare(C::VIEW_REQUEST_NG_WORD)}},
    {"NgWords",
     C::MODEL_GET_NG_WORD,
     {{"ng_comments", QVariantList{}}},
     {with(C::VIEW_SAVE_NG_WORD, {{"ng_comments", QVariantList{}}})}},
    {"NgWordsKept", C::CONTROLLER_SUCCESS_UPDATE_NG_WORD, {}, {bare(C::VIEW_REQUEST_ADD_CLIENT)}},
    {"OwnRecordAdded",
     C::MODEL_GET_ADD_MY_CLIENT,
     {{"hash", "me"}, {"member_type", 1}},
     {with(C::VIEW_UPDATE_MY_CLIENT, {{"hash", "me"}, {"member_type", 1}}),
      bare(C::VIEW_START_UPDATE_TIMER)}},
    {"AudienceAdded",
     C::MODEL_GET_ADD_CLIENT,
     {{"hash", "a"}},
     {with(C::VIEW_UPDATE_CLIENT, {{"hash", "a"}})}},
    {"KeepAliveStarted", C::CONTROLLER_START_UPDATE_TIMER, {}, {bare(C::VIEW_REQUEST_START_WAIT)}},
    {"FirstStartWait",
     C::MODEL_GET_START_WAIT,
     {},
     {bare(C::VIEW_REQUEST_PUBLISH_KEY), bare(C::VIEW_REQUEST_WAITING_ONLINE_COMMENT),
      bare(C::VIEW_SEND_CAMERA_INFO), with(C::VIEW_UPDATE_MY_CLIENT, {{"stat", 1}})}},
    {"PublishKey",
     C::MODEL_GET_PUBLISH_KEY,
     {{"key", "k"}},
     {with(C::VIEW_START_PUBLISH, {{"key", "k"}})}},
    {"Published",
     C::MODEL_PUBLISHED,
     {},
     {bare(C::VIEW_ATTACH_CAMERA_TO_STREAM), bare(C::VIEW_SEND_CAMERA_INFO),
      bare(C::VIEW_ATTACH_MIC_TO_STREAM)}},
    {"OnlineCommentSent",
     C::VIEW_CLICK_SEND_ONLINE_COMMENT,
     {{"comment", "こんばんは"}},
     {with(C::VIEW_REQUEST_ONLINE_COMMENT, {{"comment", "こんばんは"}})}},
    {"MoveTwoShot", C::MODEL_GET_MOVE_TWO_SHOT, {}, moveSends(4)},
    {"MovePremiumTwoShot", C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, {}, premiumMoveSends()},
    {"PlayKey",
     C::MODEL_GET_PLAY_KEY,
     {{"room_user_hash", "a"}, {"key", "k"}},
     {with(C::VIEW_START_PLAY_AUDIENCE_VIDEO, {{"room_user_hash", "a"}, {"key", "k"}}),
      bare(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO)}},
    {"PerformerPoint",
     C::MODEL_GET_PERFORMER_POINT,
     {{"point", 120}},
     {with(C::VIEW_UPDATE_MY_CLIENT, {{"earn_point", 120}})}},
    {"PartnerAsksQuality",
     C::MODEL_GET_CHANGE_MY_IMAGE_QUALITY,
     {{"quality", 2}},
     {with(C::VIEW_CHANGE_CAMERA_QUALITY, {{"quality", 2}})}},
    {"QualityChanged",
     C::CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY,
     {},
     {bare(C::VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY)}},
    {"VideoSettingClicked", C::VIEW_CLICK_VIDEO_SETTING, {}, {bare(C::VIEW_SHOW_VIDEO_SETTING)}},
    {"CameraSettingClicked",
     C::VIEW_CLICK_CAMERA_SETTING,
     {{"target", QVariant::fromValue(kButton)}},
     {with(C::VIEW_SHOW_CAMERA_SETTING_POPUP, {{"target", QVariant::fromValue(kButton)}})}},
    {"CameraPicked",
     C::VIEW_CHANGE_SELECTED_CAMERA,
     {{"cam_index", 1}},
     {with(C::VIEW_CHANGE_CAMERA, {{"cam_index", 1}})}},
    {"CameraChangedPreparing",
     C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
     {{"chat_mode", 0}, {"stat", 0}},
     {with(C::VIEW_REQUEST_CAMERA_INFO_MAIN, halfTurnWithoutCamera())}},
    {"CameraChangedWaiting",
     C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
     {{"chat_mode", 0}, {"stat", 1}},
     {with(C::VIEW_REQUEST_CAMERA_INFO_MAIN, halfTurnWithoutCamera()),
      bare(C::VIEW_ATTACH_CAMERA_TO_STREAM)}},
    {"CameraChangedInTwoShot",
     C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
     {{"chat_mode", 4}, {"stat", 2}},
     {with(C::VIEW_REQUEST_CAMERA_INFO_SUB, halfTurnWithoutCamera()),
      bare(C::VIEW_ATTACH_CAMERA_TO_STREAM)}},
    {"MicClicked",
     C::VIEW_CLICK_MIC_SETTING,
     {{"is_on", false}},
     {with(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", false}})}},
    {"RefreshClicked",
     C::VIEW_CLICK_REFRESH_MY_VIDEO,
     {},
     {with(C::VIEW_GET_CHAT_INFO, {{"trigger", "view_click_refresh_my_video"}})}},
    {"RefreshPreparing",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO,
     {{"trigger", "view_click_refresh_my_video"}, {"stat", 0}},
     {}},
    {"RefreshWaiting",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO,
     {{"trigger", "view_click_refresh_my_video"}, {"stat", 1}},
     {bare(C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO)}},
    {"RefreshInTwoShot",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO,
     {{"trigger", "view_click_refresh_my_video"}, {"stat", 2}},
     {bare(C::VIEW_REFRESH_AUDIENCE_VIDEO)}},
    {"ChatInfoForSomeoneElse",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO,
     {{"trigger", "other"}, {"stat", 1}},
     {}},
    {"PartnerStreamRestarted",
     C::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO,
     {},
     {bare(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO)}},
    {"OrientationWaiting",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
     {{"cam_index", 1}, {"chat_mode", 0}},
     {with(C::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO, {{"cam_index", 1}, {"chat_mode", 0}})}},
    {"OrientationTwoShot",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
     {{"cam_index", 1}, {"chat_mode", 4}},
     {with(C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO, {{"cam_index", 1}, {"chat_mode", 4}})}},
    {"OrientationPremium",
     C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
     {{"cam_index", 0}, {"chat_mode", 5}},
     {with(C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO, {{"cam_index", 0}, {"chat_mode", 5}})}},
    {"ExitClicked", C::VIEW_CLICK_EXIT, {}, {bare(C::VIEW_SHOW_CONFIRM_EXIT)}},
    {"ExitAccepted",
     C::VIEW_ACCEPT_CONFIRM_EXIT,
     {{"chat_mode", 0}, {"stat", 1}, {"trigger", "controller_show_confirm_exit"}},
     kLeave},
    {"ExitRefused",
     C::VIEW_REFUSE_CONFIRM_EXIT,
     {{"chat_mode", 0}, {"stat", 1}, {"trigger", "controller_show_confirm_exit"}},
     {}},
    {"CountDownRanOut", C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT, {}, kLeave},
    {"BackgroundTimeOut", C::DEACTIVE_TIMEOUT, {}, plus(kLeave, with(C::VIEW_EXIT, kExit))},
    {"EndRefused",
     C::CONTROLLER_FAILED_REQUEST_END_CHAT,
     {},
     {bare(C::VIEW_DEVICE_OFF), bare(C::VIEW_DISCONNECT), bare(C::VIEW_SHOW_END_VIEW)}},
    {"EndNotice", C::MODEL_GET_END_CHAT, {}, {bare(C::VIEW_REQUEST_DEL_CLIENT)}},
    {"OwnRecordDeleted", C::MODEL_GET_DEL_MY_CLIENT, {}, {bare(C::VIEW_REQUEST_OFFLINE_CLIENT)}},
    {"Offline",
     C::MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT,
     {},
     {bare(C::VIEW_STOP_TIMER_PROCESS), bare(C::VIEW_DISCONNECT), bare(C::VIEW_DEVICE_OFF),
      bare(C::VIEW_SHOW_END_VIEW)}},
    {"AudienceDeleted",
     C::MODEL_GET_DEL_CLIENT,
     {{"room_user_hash", "a"}},
     {with(C::VIEW_DEL_CLIENT, {{"room_user_hash", "a"}})}},
    {"AudienceLeftOthersStay", C::CONTROLLER_SUCCESS_DEL_CLIENT, {{"is_no_audience", false}}, {}},
    {"LastAudienceLeft",
     C::CONTROLLER_SUCCESS_DEL_CLIENT,
     {{"is_no_audience", true}},
     {bare(C::VIEW_STOP_STREAM), bare(C::VIEW_REQUEST_END_CHAT)}},
};

// The row comes in as the test parameter; the test below that needs several steps uses PubFixture
// directly.
class PubTransitionTest : public PubFixture, public ::testing::WithParamInterface<Transition> {};

TEST_P(PubTransitionTest, SendsItsAnswersInOrder) {
    const Transition& t = GetParam();
    // A missing, extra or swapped send fails the row, and an empty list demands silence, as for
    // ExitRefused. Small differences in the body matter: chat info with stat 1 attaches the camera
    // only if its trigger names the refresh click, and a ghost of "1" or "1.0" stops the join
    // where "0" lets it go on.
    EXPECT_EQ(answerTo(t.trigger, t.body), t.sends);
}

// The help button is on screen from the room screen's creation, before the devices are set
// up: until preparation begins neither it nor an explanation's close does anything.
TEST_F(PubFixture, TheExplanationAnswersOnlyOncePreparationHasBegun) {
    const std::vector<Entry> setUp{
        bare(C::VIEW_SHOW_SOUND_DEVICE_SETTING), bare(C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO),
        with(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", true}}), bare(C::VIEW_SET_DEFAULT_ROTATE)};
    // Both clicks have to be tried before the camera notification below, as preparation begins
    // with it and the silent state could no longer be seen.
    EXPECT_EQ(answerTo(C::VIEW_CLICK_EXPLANE_PREPARE_MODE), std::vector<Entry>{});
    EXPECT_EQ(answerTo(C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE), std::vector<Entry>{});
    // Sent through core because its own answer is already checked by CameraSettingsApplied; here
    // only the change it makes to later clicks counts. The next comparison expects nothing but
    // setUp, so answerTo must report only what follows its own trigger.
    core->sendNotification(C::CONTROLLER_SUCCESS_SET_CAMERA_SETTING);
    EXPECT_EQ(answerTo(C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE), setUp);
    EXPECT_EQ(answerTo(C::VIEW_CLICK_EXPLANE_PREPARE_MODE),
              std::vector<Entry>{bare(C::VIEW_SHOW_EXPLANE_PREPARE_MODE)});
    // The explanation can be opened and closed again during preparation, and a second close
    // repeats the whole set-up, microphone and rotation included, instead of being ignored.
    EXPECT_EQ(answerTo(C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE), setUp);
}

// The label serves as the test's name, so a new row needs one that is unique and made of letters
// and digits. It also makes a single transition easy to pick with a test filter.
INSTANTIATE_TEST_SUITE_P(Publisher, PubTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
