/*
 * Routes the dialog's popup events: send passes the check in isSendable and leaves as a
 * notification, a tap on the input focuses it, and close is passed on. Sending does not clear the
 * text; that waits for MODEL_GET_ONLINE_COMMENT. The dialog is fetched and cast anew for each use,
 * and nothing happens without one.
 */
#include "pub/view/mediator/Pub_OnlineCommentDialogMediator.h"

#include "pub/constant/Pub_AppConst.h"
#include "pub/util/Pub_StringUtil.h"
#include "pub/view/component/popup/Pub_OnlineCommentDialog.h"

using C = Pub_AppConst;

Pub_OnlineCommentDialogMediator::Pub_OnlineCommentDialogMediator(Pub_OnlineCommentDialog* view)
    : RoomPopupMediator(NAME, view) {}

void Pub_OnlineCommentDialogMediator::popupEvent(const QString& name) {
    Pub_OnlineCommentDialog* view = dialog();
    if (!view) return;
    if (name == Pub_OnlineCommentDialog::CLICK_SEND) {
        send();
    } else if (name == Pub_OnlineCommentDialog::CLICK_INPUT_COMMENT) {
        view->focusInput();
    } else if (name == Pub_OnlineCommentDialog::CLICK_CLOSE) {
        sendNotification(C::VIEW_CLICK_CLOSE_ONLINE_COMMENT);
    }
}

bool Pub_OnlineCommentDialogMediator::isSendable(const QString& comment) {
    return !Pub_StringUtil::trim(comment).isEmpty() &&
           Pub_StringUtil::getFilteredLength(comment) <=
               uint(C::MAX_CHARACTERS_ONLINE_COMMENT);
}

Pub_OnlineCommentDialog* Pub_OnlineCommentDialogMediator::dialog() const {
    return qobject_cast<Pub_OnlineCommentDialog*>(popup());
}

QStringList Pub_OnlineCommentDialogMediator::listNotificationInterests() const {
    return {C::MODEL_GET_ONLINE_COMMENT};
}

// The name needs no check, as only one notification is listed.
void Pub_OnlineCommentDialogMediator::handleNotification(const mvc::Notification&) {
    if (Pub_OnlineCommentDialog* view = dialog()) view->clearText();
}

void Pub_OnlineCommentDialogMediator::popupCreated() {
    if (Pub_OnlineCommentDialog* view = dialog()) view->focusInput();
}

void Pub_OnlineCommentDialogMediator::send() {
    Pub_OnlineCommentDialog* view = dialog();
    if (!view) return;
    const QString comment = view->text();
    // A refused comment stays in the input, which gets the focus so the text can be corrected.
    if (!isSendable(comment)) {
        view->focusInput();
        return;
    }
    // The text goes out untrimmed, the same string whose length was measured.
    sendNotification(C::VIEW_CLICK_SEND_ONLINE_COMMENT, {{QStringLiteral("comment"), comment}});
}
