/*
 * Runs the registration form and the sign-in chain behind it, one notification per step. A start
 * tap locks the form, stores its values in form_ and asks for a save; that leads to fetching
 * connect info, connecting, then registering or going online. The server's answer is saved through
 * the same notification as the form, so onSaved() runs twice in a full chain and tells the two
 * passes apart by isOnStorageData. isRegistered_, set when the form is filled, picks the branch
 * after connecting.
 */
#include "app/view/mediator/UserRegisterViewMediator.h"

#include "app/constant/AppConst.h"
#include "app/constant/MsgConst.h"
#include "app/util/MachineDependentUtils.h"
#include "app/view/component/UserRegisterView.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/PillButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/TextInput.h"

using C = AppConst;

namespace {

const QString HANDLE_NAME = QStringLiteral("handle_name");
const QString COMMENT = QStringLiteral("comment");
const QString SEX = QStringLiteral("sex");
const QString ON_STORAGE = QStringLiteral("isOnStorageData");

QString filtered(const QString& text) {
    return MachineDependentUtils::convertMachineDependent(text, C::REPLACE_WORD);
}

}  // namespace

UserRegisterViewMediator::UserRegisterViewMediator(UserRegisterView* view)
    : ViewMediator(NAME, view) {
    connect(view, &ui::View::createComplete, this, &UserRegisterViewMediator::onCreateComplete);
    connect(view, &UserRegisterView::clickStart, this, &UserRegisterViewMediator::onClickStart);
}

UserRegisterView* UserRegisterViewMediator::screen() const {
    return static_cast<UserRegisterView*>(view());
}

QStringList UserRegisterViewMediator::listNotificationInterests() const {
    return {C::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO,
            C::CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA,
            C::VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG,
            C::CONTROLLER_SUCCESS_SAVE_REGISTER_INFO,
            C::MODEL_SUCCESS_GET_CONNECT_INFO,
            C::MODEL_FAILED_GET_CONNECT_INFO,
            C::CONTROLLER_SUCCESS_CONNECT_SERVER,
            C::MODEL_FAILED_CONNECT_SERVER,
            C::MODEL_SUCCESS_REGISTER_USER,
            C::MODEL_FAILED_REGISTER_USER,
            C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE,
            C::MODEL_FAILED_REQUEST_REGISTER_ONLINE,
            C::MODEL_CONNECT_ERROR,
            C::VIEW_CLOSE_CONFIRM_DIALOG};
}

// Notifications are ignored once the view is gone, since the handlers below use screen() without
// checking it.
void UserRegisterViewMediator::handleNotification(const mvc::Notification& notification) {
    if (!screen()) return;
    const QString& name = notification.getName();
    const QVariantMap& body = notification.getBody();
    if (name == C::CONTROLLER_SUCCESS_CHECK_CLIENT_INFO) {
        fillForm(body);
    } else if (name == C::CONTROLLER_FAILED_CHECK_CLIENT_INFO_NO_DATA) {
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, body);
    } else if (name == C::VIEW_CLOSE_REGIST_USER_NO_HANDLE_CONFIRM_DIALOG) {
        hiddenBusyIndicator();
    } else if (name == C::VIEW_CLOSE_CONFIRM_DIALOG) {
        // The same close notification can follow other dialogs, such as the no-data error above,
        // so the form is unlocked only if a refused registration is waiting for it.
        if (awaitingErrorClose_) hiddenBusyIndicator();
        awaitingErrorClose_ = false;
    } else if (name == C::CONTROLLER_SUCCESS_SAVE_REGISTER_INFO) {
        onSaved(body);
    } else if (name == C::MODEL_SUCCESS_GET_CONNECT_INFO) {
        sendNotification(C::VIEW_CONNECT_SERVER);
    } else if (name == C::CONTROLLER_SUCCESS_CONNECT_SERVER) {
        onConnected();
    } else if (name == C::MODEL_SUCCESS_REGISTER_USER ||
               name == C::MODEL_SUCCESS_REQUEST_REGISTER_ONLINE) {
        onRegistered(body);
    } else if (name == C::MODEL_FAILED_GET_CONNECT_INFO || name == C::MODEL_FAILED_CONNECT_SERVER ||
               name == C::MODEL_FAILED_REQUEST_REGISTER_ONLINE) {
        sendNotification(C::VIEW_SHOW_REGISTER_FAILED);
    } else if (name == C::MODEL_FAILED_REGISTER_USER) {
        QVariantMap error = body;
        error.insert(QStringLiteral("title"), MsgConst::TITLE_FAILED_REQUEST_ADD_CLIENT_SERVER_ERROR);
        // Set before the dialog is requested, so a close that arrives during the send is already
        // recognised.
        awaitingErrorClose_ = true;
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, error);
    } else if (name == C::MODEL_CONNECT_ERROR) {
        hiddenBusyIndicator();
    }
}

// Pairs with hiddenBusyIndicator(): the form is off exactly while the indicator is meant to show,
// so change both together.
void UserRegisterViewMediator::showBusyIndicator() {
    setFormEnabled(false);
    screen()->busyIndicator()->show();
}

void UserRegisterViewMediator::hiddenBusyIndicator() {
    setFormEnabled(true);
    screen()->busyIndicator()->hide();
}

void UserRegisterViewMediator::setFormEnabled(bool enabled) {
    UserRegisterView* v = screen();
    const QList<QWidget*> form{v->startButton(), v->handle(), v->comment(), v->sexF(), v->sexM()};
    for (QWidget* widget : form) widget->setEnabled(enabled);
}

void UserRegisterViewMediator::onCreateComplete() {
    // Puts the screen into its idle state before the account check, whose answer comes back as a
    // notification and fills the form.
    hiddenBusyIndicator();
    sendNotification(C::VIEW_ACTIVE_CURRENT_VIEW,
                     {{QStringLiteral("view"), QVariant::fromValue<QObject*>(screen())}});
    sendNotification(C::VIEW_CHECK_LOCAL_CLIENT_INFO);
}

void UserRegisterViewMediator::fillForm(const QVariantMap& account) {
    UserRegisterView* v = screen();
    v->handle()->setText(account.value(HANDLE_NAME).toString());
    v->comment()->setText(account.value(COMMENT).toString());
    // Only "1", after trimming, selects male. Another value or a missing one selects female, so
    // one of the two buttons is checked in either case.
    const bool male = account.value(SEX).toString().trimmed() == QLatin1String("1");
    v->sexM()->setChecked(male);
    v->sexF()->setChecked(!male);
    // An account without this key counts as not registered, which sends onConnected() down the
    // first-time path.
    isRegistered_ = account.value(QStringLiteral("isRegistered")).toBool();
}

void UserRegisterViewMediator::onClickStart() {
    UserRegisterView* v = screen();
    // Locks the form before the handle check, so it is off while the missing-handle dialog is
    // open. Closing that dialog unlocks it.
    showBusyIndicator();
    if (v->handle()->text().trimmed().isEmpty()) {
        sendNotification(C::VIEW_SHOW_REGIST_NO_HANDLE_ERROR);
        return;
    }
    // Kept as a member because onConnected() needs the values several notifications later. Handle
    // and comment are filtered here, so the saved record and the registration request carry the
    // same text.
    form_ = {{HANDLE_NAME, filtered(v->handle()->text())},
             {COMMENT, filtered(v->comment()->text())},
             {SEX, v->sexM()->isChecked() ? C::USER_MALE : C::USER_FEMALE}};
    QVariantMap record = form_;
    // Marks the first pass: onSaved() sees false and goes on to fetch the connect info.
    record.insert(ON_STORAGE, false);
    sendNotification(C::VIEW_SAVE_REGISTER_INFO, record);
}

void UserRegisterViewMediator::onSaved(const QVariantMap& record) {
    // Any value but false marks the server's answer.
    const QVariant stored = record.value(ON_STORAGE);
    // A missing key gives an invalid QVariant, whose toBool() would be false, hence the separate
    // test. So false continues the connection chain, while true or no key opens the user list.
    if (!stored.isValid() || stored.toBool()) {
        sendNotification(C::VIEW_SHOW_USER_LIST_VIEW, record);
    } else {
        sendNotification(C::VIEW_GET_CONNECT_INFO);
    }
}

void UserRegisterViewMediator::onConnected() {
    // A saved account just announces itself online; a new one sends the form's values to be added.
    if (isRegistered_) {
        sendNotification(C::VIEW_REQUEST_REGISTER_ONLINE);
    } else {
        sendNotification(C::VIEW_REQUEST_ADD_CLIENT, form_);
    }
}

void UserRegisterViewMediator::onRegistered(QVariantMap answer) {
    // Overwrites a flag already in the answer. With false here, saving would lead back to fetching
    // the connect info instead of opening the user list.
    answer.insert(ON_STORAGE, true);
    sendNotification(C::VIEW_SAVE_REGISTER_INFO, answer);
}
