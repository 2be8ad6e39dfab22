/*
 * Checks the audience side's notification table: for each trigger and body, which notifications
 * the sequencer sends in answer, with which bodies and in which order. The rows are data, and the
 * single test at the end passes each one to the fixture's answerTo() and compares the result with
 * the expected list. Together the rows follow a session from the version check through connecting,
 * moving into a chat and publishing to the clean-up on leaving, but each is tested alone, without
 * the steps that would come before it.
 */
#include <QObject>

#include "SequencerFixture.h"
#include "aud/Aud_ApplicationFacade.h"
#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"
#include "support/QtPrinters.h"

namespace {

using C = Aud_AppConst;
using AudFixture = SequencerFixture<Aud_ApplicationFacade, Aud_ChatView, Aud_AppConst>;

// Stands in for the clicked button in the camera setting rows. Only its address matters: the rows
// put the pointer into the body and expect the same pointer back, so the object needs no widget
// behind it. It has static lifetime because the table below keeps the pointer for the whole run.
QObject kCameraButton;
QObject* const kButton = &kCameraButton;

// The complete answer of the connect request. The ConnectInfo row expects it to be passed on
// whole, so a key dropped on the way to VIEW_CONNECT_SERVER fails the test.
const QVariantMap kConnectInfo{{"result", "1"}, {"token", "t"}, {"url", "h"}, {"room_hash", "r"}};
// Shared by the rows in which the viewer's side ends the chat. The same reason has to appear when
// it is saved, when the end is requested and, after the background time-out, in the final
// VIEW_EXIT. It stands above kLeave and the table because objects in one file are initialised from
// top to bottom and both copy it.
const QVariantMap kExit{{"reason", 13}};
// No device switch-off before the viewer's end request.
const std::vector<Entry> kLeave{with(C::VIEW_SAVE_END_REASON, kExit),
                                bare(C::VIEW_STOP_TIMER_PROCESS), bare(C::VIEW_STOP_STREAM),
                                with(C::VIEW_REQUEST_END_CHAT, kExit)};

// Takes the list by value, so kLeave itself stays as it is for the other rows. BackgroundTimeOut
// uses it to expect the four leaving steps followed by VIEW_EXIT as a fifth.
std::vector<Entry> plus(std::vector<Entry> first, const Entry& last) {
    first.push_back(last);
    return first;
}

// Each row holds a label, the trigger, its body and the expected answers. An empty last list is a
// real expectation: chat_mode 5, a refused exit and a connection closed by the server must send
// nothing, while chat_mode 6 leads to peep and 4 to two-shot. Many bodies pass through unchanged,
// but some are rebuilt: version "1.2.0" arrives as required_version, and quality 2 becomes
// quality_setting 2 with member_type 1 added. When a new answer is added to a trigger, its row
// must list it at the right place, since the order is compared too.
const Transition kTransitions[] = {
    {"AppInfo", C::MODEL_SUCCESS_GET_APP_INFO, {{"result", "1"}, {"version", "1.2.0"}},
     {with(C::VIEW_CHECK_APP_VERSION, {{"required_version", "1.2.0"}})}},
    {"VersionTooOld", C::CONTROLLER_FAILED_CHECK_APP_VERSION, {}, {bare(C::VIEW_SHOW_NEED_UPDATE)}},
    {"VersionAccepted", C::CONTROLLER_SUCCESS_CHECK_APP_VERSION, {},
     {bare(C::VIEW_GET_DEVICE_PERMISSION)}},
    {"PermissionsAsked", C::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION, {},
     {bare(C::VIEW_GET_DEVICE_SETTING)}},
    {"SettingsFile", C::MODEL_SUCCESS_GET_DEVICE_SETTING, {{"xml", "<setting/>"}},
     {with(C::VIEW_SAVE_DEVICE_SETTING, {{"xml", "<setting/>"}}), bare(C::VIEW_GET_CONNECT_INFO)}},
    {"SettingsSaved", C::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING, {},
     {bare(C::VIEW_SET_CAMERA_SETTING), bare(C::VIEW_SET_MIC_SETTING),
      bare(C::VIEW_SET_SPEAKER_VOLUME)}},
    {"CameraSettingsApplied", C::CONTROLLER_SUCCESS_SET_CAMERA_SETTING, {},
     {bare(C::VIEW_GET_CHAT_INFO)}},
    {"LaunchedToPeep", C::CONTROLLER_SUCCESS_GET_CHAT_INFO, {{"chat_mode", 6}},
     {bare(C::VIEW_SET_PEEP_MODE)}},
    {"LaunchedToTwoShot", C::CONTROLLER_SUCCESS_GET_CHAT_INFO, {{"chat_mode", 4}},
     {bare(C::VIEW_SET_TWO_SHOT_MODE)}},
    {"LaunchedToOtherMode", C::CONTROLLER_SUCCESS_GET_CHAT_INFO, {{"chat_mode", 5}}, {}},
    {"ConnectInfo", C::MODEL_SUCCESS_GET_CONNECT_INFO, kConnectInfo,
     {with(C::VIEW_CONNECT_SERVER, kConnectInfo)}},
    {"Connected", C::MODEL_SUCCESS_CONNECT_SERVER, {}, {bare(C::VIEW_CONNECT_SO)}},
    {"SharedObjectSynced", C::MODEL_SUCCESS_CONNECT_SO, {}, {bare(C::VIEW_REQUEST_ONLINE_CLIENT)}},
    {"Online", C::MODEL_SUCCESS_REQUEST_ONLINE_CLIENT, {},
     {bare(C::VIEW_REQUEST_FUNCTIONAL_ACTIVITY)}},
    {"FunctionSwitches", C::MODEL_GET_FUNCTIONAL_ACTIVITY, {{"data", QVariantMap{{"chat", 1}}}},
     {with(C::VIEW_UPDATE_FUNCTIONAL_ACTIVITY, {{"data", QVariantMap{{"chat", 1}}}})}},
    {"FunctionSwitchesKept", C::CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY, {},
     {bare(C::VIEW_REQUEST_NG_WORD)}},
    {"NgWords", C::MODEL_GET_NG_WORD, {{"ng_comments", QVariantList{}}},
     {with(C::VIEW_SAVE_NG_WORD, {{"ng_comments", QVariantList{}}})}},
    {"NgWordsKept", C::CONTROLLER_SUCCESS_UPDATE_NG_WORD, {}, {bare(C::VIEW_REQUEST_ADD_CLIENT)}},
    {"OwnRecordAdded", C::MODEL_GET_ADD_MY_CLIENT, {{"room_user_hash", "me"}},
     {with(C::VIEW_UPDATE_MY_CLIENT, {{"room_user_hash", "me"}}), bare(C::VIEW_START_UPDATE_TIMER),
      bare(C::VIEW_REQUEST_POINT_INFO)}},
    {"PointPrices", C::MODEL_GET_POINT_INFO, {{"point", 300}},
     {with(C::VIEW_UPDATE_MY_CLIENT, {{"point", 300}})}},
    {"PerformerAdded", C::MODEL_GET_ADD_CLIENT, {{"hash", "p"}},
     {with(C::VIEW_UPDATE_CLIENT, {{"hash", "p"}})}},
    {"KeepAliveStarted", C::CONTROLLER_START_UPDATE_TIMER, {}, {bare(C::VIEW_REQUEST_START_CHAT)}},
    {"MovedToPeep", C::MODEL_GET_MOVE_PEEP, {}, {bare(C::VIEW_REQUEST_PLAY_KEY)}},
    {"MovedToTwoShot", C::MODEL_GET_MY_MOVE_TWO_SHOT, {},
     {bare(C::VIEW_REQUEST_PLAY_KEY), bare(C::VIEW_REQUEST_PUBLISH_KEY),
      bare(C::VIEW_SET_DEFAULT_ROTATE)}},
    {"PlayKey", C::MODEL_GET_PLAY_KEY, {{"room_user_hash", "p"}, {"key", "k"}},
     {with(C::VIEW_START_PLAY_PUBLISHER_VIDEO, {{"room_user_hash", "p"}, {"key", "k"}}),
      bare(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO)}},
    {"PublishKey", C::MODEL_GET_PUBLISH_KEY, {{"key", "k"}},
     {with(C::VIEW_START_PUBLISH, {{"key", "k"}})}},
    {"Published", C::MODEL_PUBLISHED, {},
     {bare(C::VIEW_ATTACH_MIC_TO_STREAM), with(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", true}})}},
    {"VideoSettingClicked", C::VIEW_CLICK_VIDEO_SETTING, {}, {bare(C::VIEW_SHOW_VIDEO_SETTING)}},
    {"RefreshClicked", C::VIEW_CLICK_REFRESH_MY_VIDEO, {},
     {bare(C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO), bare(C::VIEW_ATTACH_CAMERA_TO_STREAM),
      bare(C::VIEW_REFRESH_PUBLISHER_VIDEO)}},
    {"PerformerStreamRestarted", C::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO, {},
     {bare(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO)}},
    {"MyQualityClicked", C::VIEW_CLICK_MY_VIDEO_QUALITY, {{"is_high", true}},
     {with(C::VIEW_CHANGE_CAMERA_QUALITY, {{"is_high", true}})}},
    {"PerformerAsksQuality", C::MODEL_GET_CHANGE_MY_IMAGE_QUALITY, {{"quality", 1}},
     {with(C::VIEW_CHANGE_CAMERA_QUALITY, {{"quality", 1}})}},
    {"PartnerQualityClicked", C::VIEW_CLICK_PARTNER_VIDEO_QUALITY, {{"is_high", false}},
     {with(C::VIEW_REQUEST_CHANGE_IMAGE_QUALITY, {{"is_high", false}})}},
    {"PerformerQualityChanged", C::MODEL_GET_CHANGE_IMAGE_QUALITY, {{"quality", 2}},
     {with(C::VIEW_UPDATE_CLIENT, {{"member_type", 1}, {"quality_setting", 2}})}},
    {"CameraSettingClicked", C::VIEW_CLICK_CAMERA_SETTING,
     {{"target", QVariant::fromValue(kButton)}},
     {with(C::VIEW_GET_CHAT_INFO_CAMERA_SETTING, {{"target", QVariant::fromValue(kButton)}})}},
    {"CameraSettingChatInfo", C::CONTROLLER_SUCCESS_GET_CAMERA_INFO_CAMERA_SETTING,
     {{"target", QVariant::fromValue(kButton)}, {"chat_mode", 6}},
     {with(C::VIEW_SHOW_CAMERA_SETTING_POPUP,
           {{"target", QVariant::fromValue(kButton)}, {"chat_mode", 6}})}},
    {"CameraPicked", C::VIEW_CHANGE_SELECTED_CAMERA, {{"cam_index", -1}},
     {with(C::VIEW_CHANGE_CAMERA, {{"cam_index", -1}})}},
    {"CameraChanged", C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
     {{"is_first_change", true}, {"cam_index", 1}}, {bare(C::VIEW_ATTACH_CAMERA_TO_STREAM)}},
    {"MicClicked", C::VIEW_CLICK_MIC_SETTING, {{"is_on", true}},
     {with(C::VIEW_CHANGE_MIC_ON_OFF, {{"is_on", true}})}},
    {"OrientationInPeep", C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
     {{"is_rotation", true}, {"cam_index", 0}, {"chat_mode", 6}},
     {with(C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO,
           {{"is_rotation", true}, {"cam_index", 0}, {"chat_mode", 6}})}},
    {"ExitClicked", C::VIEW_CLICK_EXIT, {}, {bare(C::VIEW_SHOW_CONFIRM_EXIT)}},
    {"ExitAccepted", C::VIEW_ACCEPT_CONFIRM_EXIT, {{"trigger", "view_show_confirm_exit"}}, kLeave},
    {"ExitRefused", C::VIEW_REFUSE_CONFIRM_EXIT, {{"trigger", "view_show_confirm_exit"}}, {}},
    {"CountDownRanOut", C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT, {}, kLeave},
    {"BackgroundTimeOut", C::DEACTIVE_TIMEOUT, {}, plus(kLeave, with(C::VIEW_EXIT, kExit))},
    {"OtherViewerMovedToTwoShot", C::MODEL_GET_MOVE_TWO_SHOT, {},
     {with(C::VIEW_REQUEST_END_CHAT, {{"trigger", "model_get_move_two_shot"}, {"reason", 18}})}},
    {"EndNotice", C::MODEL_GET_END_CHAT, {}, {bare(C::VIEW_REQUEST_DEL_CLIENT)}},
    {"OwnRecordDeleted", C::MODEL_GET_DEL_MY_CLIENT, {}, {bare(C::VIEW_REQUEST_OFFLINE_CLIENT)}},
    {"Offline", C::MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT, {},
     {bare(C::VIEW_STOP_TIMER_PROCESS), bare(C::VIEW_DISCONNECT), bare(C::VIEW_DEVICE_OFF),
      bare(C::VIEW_SHOW_END_VIEW)}},
    {"PerformerDeleted", C::MODEL_GET_DEL_CLIENT, {{"room_user_hash", "p"}},
     {with(C::VIEW_DEL_CLIENT, {{"room_user_hash", "p"}})}},
    {"PerformerGone", C::CONTROLLER_SUCCESS_DEL_CLIENT, {},
     {bare(C::VIEW_STOP_STREAM), bare(C::VIEW_REQUEST_END_CHAT)}},
    {"ServerClosedTheConnection", C::MODEL_CLOSE_CALLED, {}, {}},
};

// Adds the parameter through WithParamInterface because the fixture already brings gtest's Test
// base; TestWithParam would bring in a second one.
class AudTransitionTest : public AudFixture, public ::testing::WithParamInterface<Transition> {};

// gtest builds a new fixture object for each row, so a row cannot lean on what an earlier one
// sent, and rows may be added, moved or run singly.
TEST_P(AudTransitionTest, SendsItsAnswersInOrder) {
    const Transition& t = GetParam();
    // Compares the whole list at once, so a missing, additional, misplaced or differently filled
    // answer fails the row.
    EXPECT_EQ(answerTo(t.trigger, t.body), t.sends);
}

// The label becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits. With it a single row can be picked by a gtest filter, for example one ending
// in PlayKey.
INSTANTIATE_TEST_SUITE_P(Audience, AudTransitionTest, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
