/*
 * Sends a user's report text and keeps the popup open for the outcome. Both buttons go through the
 * base's answer() with the filtered text added as msg. A failed request comes back as a
 * notification, which enables the yes button again and shows the server's message.
 */
#include "app/view/mediator/UserReportPopupViewMediator.h"

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/util/MachineDependentUtils.h"
#include "app/view/component/UserReportPopupView.h"
#include "platform/ui/PillButton.h"

UserReportPopupViewMediator::UserReportPopupViewMediator(UserReportPopupView* popup)
    : PopupViewMediator(NAME, popup, Removal::Never, Body::Index) {
    // The base answers both buttons as they are; this popup checks and filters first.
    disconnect(popup, &AppPopupView::clickOk, this, nullptr);
    disconnect(popup, &AppPopupView::clickCancel, this, nullptr);
    // Connected after the disconnects above, which cut each link from these signals to this object
    // and would remove the new ones too.
    connect(popup, &AppPopupView::clickOk, this, &UserReportPopupViewMediator::onYes);
    connect(popup, &AppPopupView::clickCancel, this, &UserReportPopupViewMediator::onNo);
    connect(popup, &AppPopupView::clickClose, popup, &UserReportPopupView::showInputState);
}

// A popup that is gone gives null here, which the callers test before use.
UserReportPopupView* UserReportPopupViewMediator::view() const {
    return static_cast<UserReportPopupView*>(popup());
}

QStringList UserReportPopupViewMediator::listNotificationInterests() const {
    return {AppConst::MODEL_FAILED_REQUEST_SEND_REPORT};
}

void UserReportPopupViewMediator::handleNotification(const mvc::Notification& notification) {
    if (notification.getName() != AppConst::MODEL_FAILED_REQUEST_SEND_REPORT || !view()) return;
    view()->yesButton()->setEnabled(true);
    view()->showMessageState(notification.value(QStringLiteral("message")).toString());
}

void UserReportPopupViewMediator::onYes() {
    if (!view()) return;
    // Counts QString's UTF-16 units in the raw text, before filtering. A text of exactly the
    // maximum passes.
    if (view()->reportText().size() > AppConst::REPORT_MAX_CHARACTERS) {
        view()->showMessageState(MsgConst::MSG_REPORT_MAX_CHARACTERS_LIMIT_OVER);
        return;
    }
    // One report per tap; the user may still give up while the answer is awaited.
    view()->yesButton()->setEnabled(false);
    answer(AppConst::CHOICE_POPUP_OK, {{QStringLiteral("msg"), filteredText()}});
}

void UserReportPopupViewMediator::onNo() {
    if (!view()) return;
    // Giving up skips the length check, so even an overlong text does not hold the user back.
    answer(AppConst::CHOICE_POPUP_NO, {{QStringLiteral("msg"), filteredText()}});
}

QString UserReportPopupViewMediator::filteredText() const {
    return MachineDependentUtils::convertMachineDependent(view()->reportText(),
                                                          AppConst::REPLACE_WORD);
}
