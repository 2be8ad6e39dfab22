/*
 * Runs a room session from a table that maps each notification heard to a handler, which mostly
 * sends the next request, so one answer leads to the next step from joining to the end. The
 * constructor enters the shared transitions, and createComplete later sends the role's first
 * request, which sets the chain going. on() fills the table and the list of interests together.
 * Three flags keep the closing sequences and the end screen from running twice.
 */
#include "room/view/mediator/RoomChatViewMediator.h"

#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/View.h"
#include "room/constant/RoomAppConst.h"

namespace room {

using C = RoomAppConst;

namespace {

// The failures both roles take as the end of the session, and those both let pass.
const QStringList kSharedFatalFailures{
    C::MODEL_FAILED_REQUEST_ONLINE_CLIENT, C::MODEL_FAILED_REQUEST_FUNCTIONAL_ACTIVITY,
    C::MODEL_FAILED_REQUEST_ADD_CLIENT,    C::MODEL_FAILED_REQUEST_END_CHAT,
    C::MODEL_FAILED_CONNECT_SERVER,
};
const QStringList kSharedIgnoredFailures{
    C::MODEL_FAILED_REQUEST_NG_WORD,
    C::MODEL_FAILED_REQUEST_PUBLISH_KEY,
    C::MODEL_FAILED_REQUEST_CAMERA_INFO,
};
// Refusals of the last steps of the end: the server has the chat ended already, and nothing
// else would ever take the user out of the room, so the session ends here as it would have.
const QStringList kRefusedEndSteps{
    C::MODEL_FAILED_REQUEST_DEL_CLIENT,
    C::MODEL_FAILED_REQUEST_OFFLINE_CLIENT,
};

}  // namespace

RoomChatViewMediator::RoomChatViewMediator(QString name, ui::View* view, RoleTraits traits)
    : ViewMediator(std::move(name), view), traits_(std::move(traits)) {
    if (view) {
        connect(view, &ui::View::createComplete, this, &RoomChatViewMediator::onCreateComplete);
    }
    // Only registers: the virtual hooks used in the handlers run when a notification arrives, not
    // during construction. As this runs before the body of a derived constructor, a role can
    // replace a shared entry there through on().
    registerSharedTransitions();
}

QStringList RoomChatViewMediator::listNotificationInterests() const {
    return interests_;
}

void RoomChatViewMediator::handleNotification(const mvc::Notification& notification) {
    if (const auto it = handlers_.constFind(notification.getName()); it != handlers_.constEnd()) {
        // A copy: the handler may replace the table's entry while it runs.
        const Handler handler = *it;
        handler(notification);
    }
}

QString RoomChatViewMediator::orientationName(runtime::StageOrientation orientation) {
    return orientation == runtime::StageOrientation::Landscape ? C::STAGE_ORIENTATION_LANDSCAPE
                                                               : C::STAGE_ORIENTATION_PORTRAIT;
}

void RoomChatViewMediator::on(const QString& trigger, Handler handler) {
    // A name enters the interests at its first registration only, so replacing a handler does not
    // list it twice.
    if (!handlers_.contains(trigger)) {
        interests_.append(trigger);
    }
    handlers_.insert(trigger, std::move(handler));
}

void RoomChatViewMediator::relay(const QString& trigger, const QString& sent) {
    on(trigger, [this, sent](const mvc::Notification& n) { passOn(sent, n); });
}

void RoomChatViewMediator::chain(const QString& trigger, const QStringList& names) {
    on(trigger, [this, names](const mvc::Notification&) { sendAll(names); });
}

void RoomChatViewMediator::sendAll(const QStringList& names) {
    for (const QString& name : names) {
        sendNotification(name);
    }
}

void RoomChatViewMediator::passOn(const QString& name, const mvc::Notification& trigger) {
    // Keeps "no body" apart from an empty one, so the receiver of a relay sees the same as its
    // trigger had.
    if (trigger.hasBody()) {
        sendNotification(name, trigger.getBody());
    } else {
        sendNotification(name);
    }
}

void RoomChatViewMediator::registerSharedTransitions() {
    chain(C::CONTROLLER_FAILED_CHECK_APP_VERSION, {C::VIEW_SHOW_NEED_UPDATE});

    // The join chain: each success asks for the next step, in the order server, SO, online client,
    // functional activity, NG word, add client. Leaving one out stops the session there, as
    // nothing else in this table sends the request that follows.
    relay(C::MODEL_SUCCESS_GET_CONNECT_INFO, C::VIEW_CONNECT_SERVER);
    chain(C::MODEL_SUCCESS_CONNECT_SERVER, {C::VIEW_CONNECT_SO});
    chain(C::MODEL_SUCCESS_CONNECT_SO, {C::VIEW_REQUEST_ONLINE_CLIENT});
    chain(C::MODEL_SUCCESS_REQUEST_ONLINE_CLIENT, {C::VIEW_REQUEST_FUNCTIONAL_ACTIVITY});
    relay(C::MODEL_GET_FUNCTIONAL_ACTIVITY, C::VIEW_UPDATE_FUNCTIONAL_ACTIVITY);
    chain(C::CONTROLLER_SUCCESS_UPDATE_FUNCTIONAL_ACTIVITY, {C::VIEW_REQUEST_NG_WORD});
    relay(C::MODEL_GET_NG_WORD, C::VIEW_SAVE_NG_WORD);
    chain(C::CONTROLLER_SUCCESS_UPDATE_NG_WORD, {C::VIEW_REQUEST_ADD_CLIENT});
    on(C::MODEL_GET_ADD_MY_CLIENT, [this](const mvc::Notification& n) {
        passOn(C::VIEW_UPDATE_MY_CLIENT, n);
        // The role's startRequest is not sent here; it waits for CONTROLLER_START_UPDATE_TIMER,
        // registered below.
        sendNotification(C::VIEW_START_UPDATE_TIMER);
        afterOwnRecordAdded();
    });
    relay(C::MODEL_GET_ADD_CLIENT, C::VIEW_UPDATE_CLIENT);
    chain(C::CONTROLLER_START_UPDATE_TIMER, {traits_.startRequest});

    relay(C::MODEL_GET_PUBLISH_KEY, C::VIEW_START_PUBLISH);
    // Playing is requested before attaching, so the attach request finds the partner's playback
    // already asked for.
    on(C::MODEL_GET_PLAY_KEY, [this](const mvc::Notification& n) {
        passOn(traits_.startPlayPartner, n);
        sendNotification(C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO);
    });
    chain(traits_.partnerVideoRestarted, {C::VIEW_ATTACH_STREAM_TO_MAIN_VIDEO});

    chain(C::VIEW_CLICK_VIDEO_SETTING, {C::VIEW_SHOW_VIDEO_SETTING});
    relay(C::VIEW_CHANGE_SELECTED_CAMERA, C::VIEW_CHANGE_CAMERA);
    relay(C::VIEW_CLICK_MIC_SETTING, C::VIEW_CHANGE_MIC_ON_OFF);
    relay(C::MODEL_GET_CHANGE_MY_IMAGE_QUALITY, C::VIEW_CHANGE_CAMERA_QUALITY);
    // The target is worked out per answer, since orientationTarget() is given the notification
    // itself.
    on(C::CONTROLLER_SUCCESS_GET_CHAT_INFO_ORIENTATION,
       [this](const mvc::Notification& n) { passOn(orientationTarget(n), n); });

    chain(C::VIEW_CLICK_EXIT, {C::VIEW_SHOW_CONFIRM_EXIT});
    on(C::VIEW_ACCEPT_CONFIRM_EXIT, [this](const mvc::Notification&) { leave(); });
    on(C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT, [this](const mvc::Notification&) { leave(); });
    // Unlike the other two ways of leaving, this one sends VIEW_EXIT right after the end request
    // instead of waiting for the end chain below.
    on(C::DEACTIVE_TIMEOUT, [this](const mvc::Notification&) {
        leave();
        sendNotification(C::VIEW_EXIT, {{QStringLiteral("reason"), traits_.exitReason}});
    });
    // The end chain: end of chat, then the member's deletion, then offline, then endLocally(). It
    // starts at the server's end-of-chat message, whether or not leave() was called here before.
    chain(C::MODEL_GET_END_CHAT, {C::VIEW_REQUEST_DEL_CLIENT});
    chain(C::MODEL_GET_DEL_MY_CLIENT, {C::VIEW_REQUEST_OFFLINE_CLIENT});
    on(C::MODEL_SUCCESS_REQUEST_OFFLINE_CLIENT, [this](const mvc::Notification&) { endLocally(); });
    for (const QString& refusal : kRefusedEndSteps) {
        on(refusal, [this](const mvc::Notification&) { endLocally(); });
    }
    relay(C::MODEL_GET_DEL_CLIENT, C::VIEW_DEL_CLIENT);

    // These loops run last and on() replaces, so a failure name that also has a transition above
    // loses that one, and a name in both the fatal and the ignored lists ends up ignored.
    for (const QString& failure : kSharedFatalFailures + traits_.fatalFailures) {
        on(failure, [this](const mvc::Notification&) { runFatalPath(); });
    }
    // Heard so that the failure table stays in one place; they leave the session as it is.
    for (const QString& failure : kSharedIgnoredFailures + traits_.ignoredFailures) {
        on(failure, [](const mvc::Notification&) {});
    }
}

// Asks for the end but does not complete it: connection and devices are left to endLocally(), and
// the end screen appears when the end chain or a failure gets there. The reason travels twice,
// once to be saved and once with the end request.
void RoomChatViewMediator::leave() {
    const QVariantMap reason{{QStringLiteral("reason"), traits_.exitReason}};
    sendNotification(C::VIEW_SAVE_END_REASON, reason);
    sendAll({C::VIEW_STOP_TIMER_PROCESS, C::VIEW_STOP_STREAM});
    beforeEndRequest();
    sendNotification(C::VIEW_REQUEST_END_CHAT, reason);
}

void RoomChatViewMediator::endLocally() {
    if (endedLocally_) {
        return;
    }
    // Set before the first send, as in runFatalPath(), so that an answer raised by these steps
    // cannot start them again.
    endedLocally_ = true;
    sendAll({C::VIEW_STOP_TIMER_PROCESS, C::VIEW_DISCONNECT, C::VIEW_DEVICE_OFF});
    showEndView();
}

// The steps themselves may raise a failure at once (a disconnected client answers every call
// with one), so the flag is set before the first of them.
void RoomChatViewMediator::runFatalPath() {
    if (fatalPathRun_) {
        return;
    }
    fatalPathRun_ = true;
    sendAll(
        {C::VIEW_STOP_TIMER_PROCESS, C::VIEW_STOP_STREAM, C::VIEW_DEVICE_OFF, C::VIEW_DISCONNECT});
    showEndView();
}

void RoomChatViewMediator::showEndView() {
    // endLocally() and runFatalPath() have separate flags, so both may run in one session, for
    // example when a failure follows the regular end. This third flag then keeps the end screen to
    // one request.
    if (endViewShown_) {
        return;
    }
    endViewShown_ = true;
    sendNotification(C::VIEW_SHOW_END_VIEW);
}

QVariantMap RoomChatViewMediator::orientationReport(const QString& before,
                                                    const QString& after) const {
    return {{QStringLiteral("before_orientation"), before},
            {QStringLiteral("after_orientation"), after}};
}

void RoomChatViewMediator::onCreateComplete() {
    prepareScreen();
    // Subscriptions and the starting orientation come before the first request, so a resize during
    // the session has a "before" value to report. Without a runtime the orientation stays Portrait
    // and the request still goes out.
    if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) {
        connect(rt, &runtime::Runtime::backKeyPressed, this,
                [](runtime::BackKeyEvent* event) { event->cancel(); });
        connect(rt, &runtime::Runtime::stageResized, this,
                [this](const QSize&, const QSize& after) { onStageResized(after); });
        beforeOrientation_ = rt->orientation();
    }
    sendNotification(traits_.firstRequest);
}

// Reported on every resize, also one that keeps the orientation.
void RoomChatViewMediator::onStageResized(const QSize& afterSize) {
    const runtime::StageOrientation after = runtime::Runtime::orientationOf(afterSize);
    const QVariantMap report =
        orientationReport(orientationName(beforeOrientation_), orientationName(after));
    // Stored after the report is built: a turn from portrait to landscape reports portrait and
    // landscape, and the next resize within landscape reports landscape twice. Stored before the
    // send, so a resize raised during delivery starts from the new value.
    beforeOrientation_ = after;
    sendNotification(C::VIEW_GET_CHAT_INFO_ORIENTATION, report);
}

void RoomChatViewMediator::viewRemoved() {
    // The runtime is not owned by the view, so without this it would go on delivering back keys
    // and resizes to a mediator whose view has left.
    if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) {
        rt->disconnect(this);
    }
    if (ui::View* v = view()) {
        v->disconnect(this);
    }
}

}  // namespace room
