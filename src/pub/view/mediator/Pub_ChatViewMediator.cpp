#include "pub/view/mediator/Pub_ChatViewMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/constant/Pub_MsgConst.h"
#include "pub/util/Pub_JoinLatch.h"
#include "pub/util/Pub_Log.h"
#include "pub/view/component/Pub_ChatView.h"
#include "pub/view/component/Pub_HandleNameView.h"
#include "pub/view/component/Pub_PrepareHeaderGroup.h"
#include "pub/view/component/Pub_TwoShotHeaderGroup.h"
#include "pub/view/component/Pub_WaitHeaderGroup.h"
#include "room/view/RoomArea.h"

using C = Pub_AppConst;

namespace {

const QString kMeetFlg = QStringLiteral("meet_flg");
const QString kChatMode = QStringLiteral("chat_mode");
const QString kStat = QStringLiteral("stat");
const QString kTrigger = QStringLiteral("trigger");

room::RoomChatViewMediator::RoleTraits publisherTraits() {
    return {
        .firstRequest = C::VIEW_GET_PREPARE_INFO,
        .startRequest = C::VIEW_REQUEST_START_WAIT,
        .startPlayPartner = C::VIEW_START_PLAY_AUDIENCE_VIDEO,
        .partnerVideoRestarted = C::CONTROLLER_SUCCESS_REFRESH_AUDIENCE_VIDEO,
        .exitReason = C::REASON_EXIT_PUBLISHER,
        .fatalFailures = {C::MODEL_FAILED_GET_PREPARE_INFO, C::MODEL_FAILED_REQUEST_START_WAIT,
                          C::MODEL_CLOSE_CALLED, C::MODEL_GET_CUT_PUBLISHER},
        .ignoredFailures = {C::MODEL_SO_ASYNC_ERROR, C::MODEL_FAILED_REQUEST_PUBLISHER_UPDATE,
                            C::MODEL_FAILED_REQUEST_ONLINE_COMMENT},
    };
}

}  // namespace

Pub_ChatViewMediator::Pub_ChatViewMediator(Pub_ChatView* view)
    : RoomChatViewMediator(NAME, view, publisherTraits()) {
    registerPreparation();
    registerWaiting();
    registerTwoShot();
    registerControls();
    registerEnd();
}

Pub_ChatView* Pub_ChatViewMediator::chatView() const {
    return qobject_cast<Pub_ChatView*>(view());
}

void Pub_ChatViewMediator::prepareScreen() {
    if (Pub_ChatView* screen = chatView()) {
        screen->header()->add(new Pub_PrepareHeaderGroup());
    }
}

void Pub_ChatViewMediator::registerPreparation() {
    on(C::MODEL_SUCCESS_GET_PREPARE_INFO, [this](const mvc::Notification& n) {
        sendNotification(C::VIEW_UPDATE_MY_CLIENT,
                         {{QStringLiteral("nickname"), n.value(QStringLiteral("nickname"))}});
        sendNotification(C::VIEW_CHECK_APP_VERSION, {{QStringLiteral("required_version"),
                                                      n.value(QStringLiteral("version"))}});
    });
    chain(C::CONTROLLER_SUCCESS_CHECK_APP_VERSION, {C::VIEW_GET_DEVICE_SETTING});
    relay(C::MODEL_SUCCESS_GET_DEVICE_SETTING, C::VIEW_SAVE_DEVICE_SETTING);
    chain(C::CONTROLLER_SUCCESS_SAVE_DEVICE_SETTING, {C::VIEW_GET_DEVICE_PERMISSION});
    chain(C::CONTROLLER_SUCCESS_GET_DEVICE_PERMISSION,
          {C::VIEW_SET_CAMERA_SETTING, C::VIEW_SET_MIC_SETTING, C::VIEW_SET_SPEAKER_VOLUME});
    on(C::CONTROLLER_SUCCESS_SET_CAMERA_SETTING, [this](const mvc::Notification&) {
        preparationBegun_ = true;
        sendAll({C::VIEW_SET_PREPARE_MODE, C::VIEW_SHOW_EXPLANE_PREPARE_MODE});
        if (Pub_ChatView* screen = chatView()) {
            screen->handle()->add(new Pub_HandleNameView());
        }
    });
    // Every close of the explanation in preparation, also of one reopened by the help button,
    // sets the devices up again. An explanation still open when waiting begins leaves the
    // microphone and the camera as waiting has them.
    on(C::VIEW_CLICK_CLOSE_EXPLANE_PREPARE_MODE, [this](const mvc::Notification&) {
        if (!preparationBegun_ || joinLatch_.waitingBegun()) {
            return;
        }
        sendAll({C::VIEW_SHOW_SOUND_DEVICE_SETTING, C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO});
        sendNotification(C::VIEW_CHANGE_MIC_ON_OFF, {{QStringLiteral("is_on"), true}});
        sendNotification(C::VIEW_SET_DEFAULT_ROTATE);
    });
    // The prepare header, help button included, is on screen from the start, but the
    // explanation comes by itself once preparation begins; a tap before that would only
    // stack a second one.
    on(C::VIEW_CLICK_EXPLANE_PREPARE_MODE, [this](const mvc::Notification&) {
        if (preparationBegun_) sendNotification(C::VIEW_SHOW_EXPLANE_PREPARE_MODE);
    });
    registerStepFailure(C::MODEL_FAILED_GET_DEVICE_SETTING, C::VIEW_GET_DEVICE_SETTING,
                        Pub_MsgConst::STEP_FAILED_DEVICE_SETTING);
}

void Pub_ChatViewMediator::registerWaiting() {
    on(C::VIEW_CLICK_START_RENDEZVOUS, [this](const mvc::Notification&) {
        sendNotification(C::VIEW_SHOW_CONFIRM_START_WAIT, {{kMeetFlg, C::PUBLISHER_MEET_ON}});
    });
    on(C::VIEW_CLICK_START_WAIT, [this](const mvc::Notification&) {
        sendNotification(C::VIEW_SHOW_CONFIRM_START_WAIT, {{kMeetFlg, C::PUBLISHER_MEET_OFF}});
    });
    // One join chain at a time: a second confirmation while one runs would connect twice.
    on(C::VIEW_CONFIRMED_START_WAIT, [this](const mvc::Notification& n) {
        const Pub_JoinLatch::Action action = joinLatch_.on(Pub_JoinLatch::Event::Confirmed);
        if (action == Pub_JoinLatch::Action::None) {
            return;
        }
        if (action == Pub_JoinLatch::Action::EndStalledThenJoin) {
            sendAll({C::VIEW_STOP_TIMER_PROCESS, C::VIEW_DISCONNECT});
        }
        sendNotification(C::VIEW_GET_WAIT_INFO, {{kMeetFlg, n.value(kMeetFlg)}});
        if (Pub_ChatView* screen = chatView()) {
            screen->header()->empty();
        }
    });
    on(C::MODEL_SUCCESS_GET_WAIT_INFO, [this](const mvc::Notification& n) { onWaitInfo(n); });
    registerStepFailure(C::MODEL_FAILED_GET_WAIT_INFO, C::VIEW_GET_WAIT_INFO,
                        Pub_MsgConst::STEP_FAILED_WAIT_INFO);
    registerStepFailure(C::MODEL_FAILED_GET_CONNECT_INFO, C::VIEW_GET_CONNECT_INFO,
                        Pub_MsgConst::STEP_FAILED_CONNECT_INFO);
    // A refused NG-word request stalls the chain (unless the words come all the same) and
    // tells nobody; the start-wait bar is still there, and a new confirmation starts over on a
    // fresh connection.
    on(C::MODEL_FAILED_REQUEST_NG_WORD,
       [this](const mvc::Notification&) { joinLatch_.on(Pub_JoinLatch::Event::NgWordRefused); });
    on(C::MODEL_GET_NG_WORD, [this](const mvc::Notification& n) {
        joinLatch_.on(Pub_JoinLatch::Event::NgWordsReceived);
        passOn(C::VIEW_SAVE_NG_WORD, n);
    });

    // The server passes on only its first start-wait notice, so the wait header comes once.
    on(C::MODEL_GET_START_WAIT, [this](const mvc::Notification&) {
        joinLatch_.on(Pub_JoinLatch::Event::WaitingBegun);
        sendNotification(C::VIEW_REQUEST_PUBLISH_KEY);
        if (Pub_ChatView* screen = chatView()) {
            screen->header()->add(new Pub_WaitHeaderGroup());
        }
        sendAll({C::VIEW_REQUEST_WAITING_ONLINE_COMMENT, C::VIEW_SEND_CAMERA_INFO});
        sendNotification(C::VIEW_UPDATE_MY_CLIENT, {{kStat, C::PUBLISHER_STAT_WAIT}});
    });
    chain(C::MODEL_PUBLISHED, {C::VIEW_ATTACH_CAMERA_TO_STREAM, C::VIEW_SEND_CAMERA_INFO,
                               C::VIEW_ATTACH_MIC_TO_STREAM});
    relay(C::VIEW_CLICK_SEND_ONLINE_COMMENT, C::VIEW_REQUEST_ONLINE_COMMENT);
}

// The ghost flag arrives as text and counts as a number.
void Pub_ChatViewMediator::onWaitInfo(const mvc::Notification& n) {
    if (n.value(QStringLiteral("ghost")).toString().trimmed().toDouble() == C::GHOST_ON) {
        joinLatch_.on(Pub_JoinLatch::Event::StepFailed);
        sendNotification(C::VIEW_SHOW_ALREADY_LOGGED_IN);
        return;
    }
    passOn(C::VIEW_UPDATE_WAIT_PARAM, n);
    sendNotification(C::VIEW_GET_CONNECT_INFO);
}

void Pub_ChatViewMediator::registerTwoShot() {
    on(C::MODEL_GET_MOVE_TWO_SHOT,
       [this](const mvc::Notification&) { onMoveToTwoShot(C::CHAT_MODE_TWO_SHOT); });
    on(C::MODEL_GET_MOVE_PREMIUM_TWO_SHOT, [this](const mvc::Notification&) {
        onMoveToTwoShot(C::CHAT_MODE_PREMIUM);
        sendNotification(C::VIEW_ADD_SYSTEM_COMMENT_LOG,
                         {{QStringLiteral("comment"), Pub_MsgConst::MOVE_PREMIUM_COMMENT},
                          {QStringLiteral("nickname"), QString()},
                          {QStringLiteral("font_color"), C::MSG_SYSTEM_COLOR}});
    });
    on(C::MODEL_GET_PERFORMER_POINT, [this](const mvc::Notification& n) {
        sendNotification(C::VIEW_UPDATE_MY_CLIENT,
                         {{QStringLiteral("earn_point"), n.value(QStringLiteral("point"))}});
    });
    chain(C::CONTROLLER_SUCCESS_CHANGE_VIDEO_QUARITY,
          {C::VIEW_REQUEST_ANSWER_CHANGE_IMAGE_QUALITY});
}

// Both areas are emptied before either is refilled.
void Pub_ChatViewMediator::onMoveToTwoShot(int chatMode) {
    sendNotification(C::VIEW_UPDATE_MY_CLIENT,
                     {{kChatMode, chatMode}, {kStat, C::PUBLISHER_STAT_CHATTING}});
    if (Pub_ChatView* screen = chatView()) {
        screen->header()->empty();
        screen->handle()->empty();
        screen->header()->add(new Pub_TwoShotHeaderGroup());
        screen->handle()->add(new Pub_HandleNameView());
    }
    sendAll({C::VIEW_SHOW_CHAT_START, C::VIEW_REQUEST_PUBLISH_KEY, C::VIEW_REQUEST_PLAY_KEY,
             C::VIEW_GET_PUBLISHER_INFO, C::VIEW_ATTACH_CAMERA_TO_SUB_VIDEO});
}

void Pub_ChatViewMediator::registerControls() {
    relay(C::VIEW_CLICK_CAMERA_SETTING, C::VIEW_SHOW_CAMERA_SETTING_POPUP);
    on(C::CONTROLLER_SUCCESS_CHANGE_CAMERA,
       [this](const mvc::Notification& n) { onCameraChanged(n); });
    on(C::VIEW_CLICK_REFRESH_MY_VIDEO, [this](const mvc::Notification&) {
        sendNotification(C::VIEW_GET_CHAT_INFO, {{kTrigger, C::VIEW_CLICK_REFRESH_MY_VIDEO}});
    });
    on(C::CONTROLLER_SUCCESS_GET_CHAT_INFO, [this](const mvc::Notification& n) { onChatInfo(n); });
}

// Before waiting nothing is published, so there is no stream to attach the camera to.
void Pub_ChatViewMediator::onCameraChanged(const mvc::Notification& n) {
    if (n.value(kChatMode).toInt() == C::CHAT_MODE_NONE && n.value(kStat).toInt() == C::STAT_NONE) {
        return;
    }
    sendNotification(C::VIEW_ATTACH_CAMERA_TO_STREAM);
}

void Pub_ChatViewMediator::onChatInfo(const mvc::Notification& n) {
    if (n.value(kTrigger).toString() != C::VIEW_CLICK_REFRESH_MY_VIDEO) {
        return;
    }
    const int stat = n.value(kStat).toInt();
    if (stat == C::STAT_WAIT) {
        sendNotification(C::VIEW_ATTACH_CAMERA_TO_MAIN_VIDEO);
    } else if (stat == C::STAT_CHAT) {
        sendNotification(C::VIEW_REFRESH_AUDIENCE_VIDEO);
    }
}

QString Pub_ChatViewMediator::orientationTarget(const mvc::Notification& answer) const {
    const int chatMode = answer.value(kChatMode).toInt();
    return chatMode == C::CHAT_MODE_TWO_SHOT || chatMode == C::CHAT_MODE_PREMIUM
               ? C::VIEW_GET_ORIENTATION_TO_SUB_VIDEO
               : C::VIEW_GET_ORIENTATION_TO_MAIN_VIDEO;
}

void Pub_ChatViewMediator::beforeEndRequest() {
    sendNotification(C::VIEW_DEVICE_OFF);
}

void Pub_ChatViewMediator::registerEnd() {
    // Refused while the own record still reads preparation, which includes the time between
    // the start-wait confirmation and the first start-wait notice: the connection and shared
    // object may be open by then, so they are closed here too.
    on(C::CONTROLLER_FAILED_REQUEST_END_CHAT, [this](const mvc::Notification&) {
        sendAll({C::VIEW_DEVICE_OFF, C::VIEW_DISCONNECT});
        showEndView();
    });
    on(C::CONTROLLER_SUCCESS_DEL_CLIENT, [this](const mvc::Notification& n) { onDelClient(n); });
}

// The two-shot ends when its last audience member has left.
void Pub_ChatViewMediator::onDelClient(const mvc::Notification& n) {
    const QString key = QStringLiteral("is_no_audience");
    if (n.getBody().contains(key) && !n.value(key).toBool()) {
        return;
    }
    sendAll({C::VIEW_STOP_STREAM, C::VIEW_REQUEST_END_CHAT});
}

// The session stays where it is; the performer is told which step failed. After a failed wait
// or connect info the start-wait bar is still there, so a new confirmation tries again.
void Pub_ChatViewMediator::registerStepFailure(const QString& failure, const QString& step,
                                               const QString& message) {
    on(failure, [this, step, message](const mvc::Notification& n) {
        joinLatch_.on(Pub_JoinLatch::Event::StepFailed);
        QStringList parts{message};
        if (n.getBody().contains(QStringLiteral("reason"))) {
            parts.append(QStringLiteral("reason=") + n.value(QStringLiteral("reason")).toString());
        }
        Pub_Log::warn(NAME, parts);
        sendNotification(C::VIEW_SHOW_STEP_FAILED,
                         {{QStringLiteral("title"), Pub_MsgConst::STEP_FAILED_TITLE},
                          {QStringLiteral("message"), message},
                          {QStringLiteral("step"), step}});
    });
}
