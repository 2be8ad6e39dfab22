/*
 * Runs a user's profile screen as a relay between popups and requests. Clicks open popups, the
 * popups' answers come back as VIEW_CONFIRM notifications, and those become requests whose results
 * open or close further views. The user shown comes from the view's data, read through
 * clientHash(). A sent report also starts a timer and a block request, so it ends on the same path
 * as a plain block.
 */
#include "app/view/mediator/UserInfoViewMediator.h"

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/view/component/UserInfoView.h"
#include "mvc/Facade.h"
#include "platform/runtime/DetachedTimer.h"
#include "platform/ui/ListView.h"

using C = AppConst;

UserInfoViewMediator::UserInfoViewMediator(UserInfoView* view)
    : ChatCallReceiverMediator(NAME, view) {
    connect(view, &ui::View::createComplete, this, &UserInfoViewMediator::onCreateComplete);
    connect(view, &UserInfoView::clickChat, this,
            [this] { sendNotification(C::VIEW_SHOW_REQUEST_CHAT_CALL_VIEW); });
    connect(view, &UserInfoView::clickBlock, this,
            [this] { sendNotification(C::VIEW_SHOW_BLOCK_USER_VIEW); });
    connect(view, &UserInfoView::clickReport, this,
            [this] { sendNotification(C::VIEW_SHOW_REPORT_USER_VIEW); });
    connect(view, &UserInfoView::clickExit, this,
            [this] { sendNotification(C::VIEW_HIDE_CURRENT_VIEW); });
}

// The cast is unchecked; it holds because the constructor accepts a UserInfoView and hands that
// same object to the base.
UserInfoView* UserInfoViewMediator::screen() const { return static_cast<UserInfoView*>(view()); }

QString UserInfoViewMediator::clientHash() const {
    return screen()->data().toMap().value(QStringLiteral("clientHash")).toString();
}

QStringList UserInfoViewMediator::screenInterests() const {
    return {C::VIEW_CONFIRM_REQUEST_CHAT_CALL,        C::MODEL_SUCCESS_REQUEST_CHAT_CALL,
            C::MODEL_FAILED_REQUEST_CHAT_CALL,        C::VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL,
            C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL,  C::MODEL_FAILED_REQUEST_STOP_CHAT_CALL,
            C::MODEL_DENY_GET_ANSWER_CHAT_CALL,       C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL,
            C::VIEW_CONFIRM_BLOCK_USER,               C::MODEL_SUCCESS_ADD_BLOCK_USER,
            C::VIEW_CONFIRM_REPORT_USER,              C::MODEL_SUCCESS_REQUEST_SEND_REPORT,
            C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW};
}

void UserInfoViewMediator::handleScreenNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    const QVariantMap& body = notification.getBody();
    // A body without an index reads as 0, the value PopupViewMediator sends for the negative
    // button. The request, block and report confirmations use it.
    const int index = body.value(QStringLiteral("index")).toInt();
    // The receiver of an invitation is named by answer_client_hash, while blocking sends the same
    // hash as client_hash.
    const QVariantMap user{{QStringLiteral("answer_client_hash"), clientHash()}};
    if (name == C::VIEW_CONFIRM_REQUEST_CHAT_CALL) {
        if (index == C::CHOICE_POPUP_OK) sendNotification(C::VIEW_REQUEST_CHAT_CALL, user);
        if (index == C::CHOICE_POPUP_NO) sendNotification(C::VIEW_CLOSE_REQUEST_CHAT_CALL_VIEW);
    } else if (name == C::MODEL_SUCCESS_REQUEST_CHAT_CALL) {
        sendNotification(C::VIEW_SHOW_CHAT_CALLING_VIEW);
    } else if (name == C::MODEL_FAILED_REQUEST_CHAT_CALL) {
        // The body is const, so the title goes into a copy; a title already in the body is
        // replaced.
        QVariantMap error = body;
        error.insert(QStringLiteral("title"), MsgConst::TITLE_FAILED_REQUEST_CHAT_CALL);
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, error);
    } else if (name == C::VIEW_CONFIRM_CANCEL_REQUEST_CHAT_CALL) {
        // The index is not consulted here: an answer from this popup stops the call request.
        sendNotification(C::VIEW_REQUEST_STOP_CHAT_CALL, user);
    } else if (name == C::MODEL_SUCCESS_REQUEST_STOP_CHAT_CALL) {
        // A stop that the user asked for carries no message, whereas the failed and denied cases
        // below pass on the one they received.
        sendNotification(C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW, QVariantMap{});
    } else if (name == C::MODEL_FAILED_REQUEST_STOP_CHAT_CALL ||
               name == C::MODEL_DENY_GET_ANSWER_CHAT_CALL) {
        sendNotification(C::VIEW_SHOW_CHAT_CALLING_STOP_VIEW,
                         {{QStringLiteral("message"), body.value(QStringLiteral("message"))}});
    } else if (name == C::MODEL_ACCEPT_GET_ANSWER_CHAT_CALL) {
        sendNotification(C::VIEW_CLOSE_CHAT_CALLING_VIEW);
    } else if (name == C::VIEW_CONFIRM_BLOCK_USER) {
        if (index == C::CHOICE_POPUP_OK)
            sendNotification(C::VIEW_ADD_BLOCK_USER, {{QStringLiteral("client_hash"), clientHash()}});
        if (index == C::CHOICE_POPUP_NO) sendNotification(C::VIEW_CLOSE_BLOCK_USER_VIEW);
    } else if (name == C::MODEL_SUCCESS_ADD_BLOCK_USER) {
        // Reached after a plain block and also after a report, because onReportSent() requests the
        // block itself.
        sendNotification(C::VIEW_HIDE_CURRENT_VIEW);
    } else if (name == C::VIEW_CONFIRM_REPORT_USER) {
        if (index == C::CHOICE_POPUP_OK)
            sendNotification(C::VIEW_REQUEST_SEND_REPORT, {{QStringLiteral("msg"), body.value(QStringLiteral("msg"))}});
        if (index == C::CHOICE_POPUP_NO) sendNotification(C::VIEW_CLOSE_REPORT_USER_VIEW);
    } else if (name == C::MODEL_SUCCESS_REQUEST_SEND_REPORT) {
        onReportSent();
    } else if (name == C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW) {
        stopAutoCloseTimer();
    }
}

void UserInfoViewMediator::onCreateComplete() {
    announceCurrentView();
    sendNotification(C::VIEW_SEND_POPUP_VIEW_BASE_DATA,
                     {{QStringLiteral("y"), screen()->popupAreaY()},
                      {QStringLiteral("height"), screen()->popupAreaHeight()}});
    // The view's data uses handleName and clientHash, the list's row handle_name and client_hash,
    // so the fields are renamed one by one. A missing field becomes an invalid QVariant in the
    // row.
    const QVariantMap user = screen()->data().toMap();
    screen()->profileList()->setDataProvider({QVariantMap{
        {QStringLiteral("handle_name"), user.value(QStringLiteral("handleName"))},
        {QStringLiteral("sex"), user.value(QStringLiteral("sex"))},
        {QStringLiteral("comment"), user.value(QStringLiteral("comment"))},
        {QStringLiteral("client_hash"), user.value(QStringLiteral("clientHash"))}}});
}

// The thanks popup, its auto-close timer (which outlives this screen), then the block that
// pops this screen.
void UserInfoViewMediator::onReportSent() {
    // Taken before the notifications below, so the block request does not depend on what their
    // receivers do to the screen or its data.
    const QString hash = clientHash();
    sendNotification(C::VIEW_SHOW_SUCCESS_REPORT_USER_VIEW);
    // An earlier timer is cancelled before its handle is overwritten; afterwards this object could
    // no longer reach it.
    stopAutoCloseTimer();
    const QString key = multitonKey();
    // The callback holds a copy of the key and no pointer to this object. When it fires it looks
    // the core up again, and if that core no longer exists it does nothing.
    autoCloseTimer_ = runtime::DetachedTimer::start(C::AUTO_CLOSE_TIME, [key] {
        if (mvc::Facade* core = mvc::Facade::existingInstance(key)) {
            core->sendNotification(C::VIEW_CLOSE_SUCCESS_REPORT_USER_VIEW_FROM_TIMER);
        }
    });
    sendNotification(C::VIEW_ADD_BLOCK_USER, {{QStringLiteral("client_hash"), hash}});
}

// Also runs when no timer was started, as on a first report. Dropping the handle makes
// hasAutoCloseTimer() false again.
void UserInfoViewMediator::stopAutoCloseTimer() {
    runtime::DetachedTimer::cancel(autoCloseTimer_);
    autoCloseTimer_.reset();
}
