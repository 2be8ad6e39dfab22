/*
 * Routes the incoming-call notifications for a screen and leaves the rest to the subclass. A call
 * opens the request dialog through the navigator, the dialog's answer comes back as an index, and
 * that index becomes an accept or deny request. The subclass adds its own names through
 * screenInterests and receives them in handleScreenNotification.
 */
#include "app/view/mediator/ChatCallReceiverMediator.h"

#include "app/constant/AppConst.h"
#include "platform/ui/View.h"

using C = AppConst;

ChatCallReceiverMediator::ChatCallReceiverMediator(QString name, ui::View* view)
    : ViewMediator(std::move(name), view) {}

// A shared name repeated in screenInterests would still be handled by the shared branches and
// would not reach handleScreenNotification.
QStringList ChatCallReceiverMediator::listNotificationInterests() const {
    return QStringList{C::MODEL_GET_CHAT_CALL, C::VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG,
                       C::MODEL_GET_STOP_CHAT_CALL, C::MODEL_FAILED_REQUEST_ANSWER_CHAT_CALL,
                       C::MODEL_FAILED_CONNECT_SERVER} +
           screenInterests();
}

void ChatCallReceiverMediator::handleNotification(const mvc::Notification& notification) {
    // Once the view is gone, the screen's own notifications are dropped along with the shared
    // ones.
    if (!view()) return;
    const QString& name = notification.getName();
    if (name == C::MODEL_GET_CHAT_CALL) {
        // The body is passed on whole because the navigator reads caller_handle_name from it for
        // the dialog's message.
        sendNotification(C::VIEW_SHOW_CHAT_CALL_REQUEST_DIALOG, notification.getBody());
    } else if (name == C::VIEW_CLOSE_CHAT_CALL_REQUEST_CONFIRM_DIALOG) {
        const int index = notification.value(QStringLiteral("index")).toInt();
        // Only the two button indexes count as an answer; with any other index nothing is sent to
        // the caller.
        if (index != C::CHOICE_DIALOG_OK && index != C::CHOICE_DIALOG_NO) return;
        sendNotification(C::VIEW_REQUEST_ANSWER_CHAT_CALL,
                         {{QStringLiteral("result"), index == C::CHOICE_DIALOG_OK
                                                         ? C::CHAT_CALL_ACCEPT
                                                         : C::CHAT_CALL_DENY}});
    } else if (name == C::MODEL_GET_STOP_CHAT_CALL) {
        sendNotification(C::VIEW_CLOSE_CHAT_CALL_REQUEST_VIEW);
    } else if (name == C::MODEL_FAILED_REQUEST_ANSWER_CHAT_CALL) {
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, notification.getBody());
    } else if (name == C::MODEL_FAILED_CONNECT_SERVER) {
        sendNotification(C::VIEW_SHOW_CONNECT_SERVER_FAILED);
    } else {
        handleScreenNotification(notification);
    }
}

void ChatCallReceiverMediator::announceCurrentView() {
    // The view is wrapped as a QObject pointer because the navigator unwraps that type before
    // casting it to a widget. Popups open over the screen announced last.
    sendNotification(C::VIEW_ACTIVE_CURRENT_VIEW,
                     {{QStringLiteral("view"), QVariant::fromValue<QObject*>(view())}});
}
