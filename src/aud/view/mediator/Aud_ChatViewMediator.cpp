/*
 * Sequences the viewer's session by answering one notification with the next request. Start-up
 * runs from the app info through version check, permission and device settings to the chat info,
 * whose mode is then broadcast to the widgets. Once the own record has been added the point info
 * is requested, and later notices from the room drive playing, publishing, quality and the end of
 * the chat. The shared room flow stays in the base class, which gets the viewer's notification
 * names as traits. No state is kept here: the order lives in which answer triggers which request.
 */
#include "aud/view/mediator/Aud_ChatViewMediator.h"

#include "aud/constant/Aud_AppConst.h"
#include "aud/view/component/Aud_ChatView.h"

using C = Aud_AppConst;

namespace {

const QString kChatMode = QStringLiteral("chat_mode");

// A failed app info or start-chat request is listed as fatal, while a refused point info is
// ignored here because Aud_PointInfoRetryMediator deals with that refusal itself.
room::RoomChatViewMediator::RoleTraits audienceTraits() {
    return {
        .firstRequest = C::VIEW_GET_APP_INFO,
        .startRequest = C::VIEW_REQUEST_START_CHAT,
        .startPlayPartner = C::VIEW_START_PLAY_PUBLISHER_VIDEO,
        .partnerVideoRestarted = C::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO,
        .exitReason = C::REASON_EXIT_AUDIENCE,
        .fatalFailures = {C::MODEL_FAILED_GET_APP_INFO, C::MODEL_FAILED_REQUEST_START_CHAT},
        .ignoredFailures = {C::MODEL_FAILED_REQUEST_AUDIENCE_UPDATE,
                            C::MODEL_FAILED_REQUEST_PLAY_KEY,
                            C::MODEL_FAILED_REQUEST_CHANGE_IMAGE_QUALITY,
                            C::MODEL_FAILED_REQUEST_POINT_INFO},
    };
}

}  // namespace

Aud_ChatViewMediator::Aud_ChatViewMediator(Aud_ChatView* view)
    : RoomChatViewMediator(NAME, view, audienceTraits()) {
    registerStartUp();
    registerWatching();
    registerControls();
    registerEnd();
}

void Aud_ChatViewMediator::registerStartUp() {
    on(C::MODEL_SUCCESS_GET_APP_INFO, [this](const mvc::Notification& n) {
        sendNotification(C::VIEW_CHECK_APP_VERSION, {{QStringLiteral("required_version"),
                                                      n.value(QStringLiteral("version"))}});
    });
    // Each step hangs on the success of the one before it, so without that answer the sequence
    // goes no further.
    chain(C::CONTROLLER_SUCCESS_CHECK_APP_VERSION, {C::VIEW_GET_DEVICE_PERMISSION});
    chain(C::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION, {C::VIEW_GET_DEVICE_SETTING});
    // The connect info does not wait for the save to succeed; from here the settings branch and
    // the connection branch run independently.
    on(C::MODEL_SUCCESS_GET_DEVICE_SETTING, [this](const mvc::Notification& n) {
        passOn(C::VIEW_SAVE_DEVICE_SETTING, n);
        sendNotification(C::VIEW_GET_CONNECT_INFO);
    });
    chain(C::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING,
          {C::VIEW_SET_CAMERA_SETTING, C::VIEW_SET_MIC_SETTING, C::VIEW_SET_SPEAKER_VOLUME});
    // Only the camera's success leads on to the chat info; the microphone and speaker settings
    // sent beside it are not waited for.
    chain(C::CONTROLLER_SUCCESS_SET_CAMERA_SETTING, {C::VIEW_GET_CHAT_INFO});
    on(C::CONTROLLER_SUCCESS_GET_CHAT_INFO, [this](const mvc::Notification& n) { onChatInfo(n); });
}

// The launch's mode, which the start-up put into the own record, tells the widgets what to show.
void Aud_ChatViewMediator::onChatInfo(const mvc::Notification& n) {
    // A missing or non-numeric mode becomes 0. A mode that is neither peep nor two-shot broadcasts
    // nothing.
    const int chatMode = n.value(kChatMode).toInt();
    if (chatMode == C::CHAT_MODE_PEEP) {
        sendNotification(C::VIEW_SET_PEEP_MODE);
    } else if (chatMode == C::CHAT_MODE_TWO_SHOT) {
        sendNotification(C::VIEW_SET_TWO_SHOT_MODE);
    }
}

// The request waits for the own record because its answer is filed there, through
// VIEW_UPDATE_MY_CLIENT.
void Aud_ChatViewMediator::afterOwnRecordAdded() {
    sendNotification(C::VIEW_REQUEST_POINT_INFO);
}

void Aud_ChatViewMediator::registerWatching() {
    relay(C::MODEL_GET_POINT_INFO, C::VIEW_UPDATE_MY_CLIENT);
    chain(C::MODEL_GET_MOVE_PEEP, {C::VIEW_REQUEST_PLAY_KEY});
    // Moved into the two-shot, this viewer starts publishing as well, so it needs a publish key
    // besides a new play key.
    chain(C::MODEL_GET_MY_MOVE_TWO_SHOT,
          {C::VIEW_REQUEST_PLAY_KEY, C::VIEW_REQUEST_PUBLISH_KEY, C::VIEW_SET_DEFAULT_ROTATE});
    // The microphone is attached only once the stream is published, and is then switched on; the
    // mic button follows the answer to that switch.
    on(C::MODEL_PUBLISHED, [this](const mvc::Notification&) {
        sendNotification(C::VIEW_ATTACH_MIC_TO_STREAM);
        sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{QStringLiteral("is_on"), true}});
    });
}

void Aud_ChatViewMediator::registerControls() {
    chain(C::VIEW_CLICK_REFRESH_MY_VIDEO,
          {C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO, C::VIEW_ATTACH_CAMERA_TO_STREAM,
           C::VIEW_REFRESH_PUBLISHER_VIDEO});
    relay(C::VIEW_CLICK_MY_VIDEO_QUALITY, C::VIEW_CHANGE_CAMERA_QUALITY);
    relay(C::VIEW_CLICK_PARTNER_VIDEO_QUALITY, C::VIEW_REQUEST_CHANGE_IMAGE_QUALITY);
    // The performer's record takes the new quality from the room's answer, not from the click.
    on(C::MODEL_GET_CHANGE_IMAGE_QUALITY, [this](const mvc::Notification& n) {
        sendNotification(C::VIEW_UPDATE_CLIENT,
                         {{QStringLiteral("member_type"), C::MEMBER_TYPE_PUBLISHER},
                          {QStringLiteral("quality_setting"), n.value(QStringLiteral("quality"))}});
    });
    // The balloon opens in two steps: the click asks for the camera info, and only its answer
    // shows the popup.
    relay(C::VIEW_CLICK_CAMERA_SETTING, C::VIEW_GET_CHAT_INFO_CAMERA_SETTING);
    relay(C::CONTROLLER_SUCCESS_GET_CAMERA_INFO_CAMERA_SETTING, C::VIEW_SHOW_CAMERA_SETTING_POPUP);
    chain(C::CONTROLLER_SUCCESS_CHANGE_CAMERA, {C::VIEW_ATTACH_CAMERA_TO_STREAM});
}

void Aud_ChatViewMediator::registerEnd() {
    // Another viewer has been moved into the two-shot.
    on(C::MODEL_GET_MOVE_TWO_SHOT, [this](const mvc::Notification&) {
        // This viewer's own move arrives as MODEL_GET_MY_MOVE_TWO_SHOT instead, so it does not end
        // the chat here.
        sendNotification(C::VIEW_REQUEST_END_CHAT,
                         {{QStringLiteral("trigger"), C::MODEL_GET_MOVE_TWO_SHOT},
                          {QStringLiteral("reason"), C::REASON_OTHER_AUDIENCE_MOVE_TWO_SHOT}});
    });
    // The performer has left.
    chain(C::CONTROLLER_SUCCESS_DEL_CLIENT, {C::VIEW_STOP_STREAM, C::VIEW_REQUEST_END_CHAT});
}

QVariantMap Aud_ChatViewMediator::orientationReport(const QString& before,
                                                    const QString& after) const {
    QVariantMap report = RoomChatViewMediator::orientationReport(before, after);
    // Inserting replaces any value the base put under this key, so the viewer's report says true
    // whatever the two orientations are.
    report.insert(QStringLiteral("is_rotation"), true);
    return report;
}

// The viewer's own camera is always in the sub video.
QString Aud_ChatViewMediator::orientationTarget(const mvc::Notification&) const {
    return C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO;
}
