/*
 * Fills the online-user screen and keeps its list in step with server notifications. Once the view
 * is created it shows the own profile and requests the list; the answer fills the model, opens the
 * way for later arrivals and starts the permission timer. Arrivals and departures then change the
 * model and the "no user" label together. Leaving is a chain in which each success triggers the
 * next step: offline, disconnect, hide the view.
 */
#include "app/view/mediator/UserListViewMediator.h"

#include <QLabel>

#include "app/constant/AppConst.h"
#include "app/constant/UserListBody.h"
#include "app/view/component/UserListView.h"
#include "app/view/component/subview/OnlineUserList.h"
#include "app/view/component/subview/UserListModel.h"
#include "mvc/Facade.h"
#include "platform/runtime/DetachedTimer.h"
#include "platform/ui/ListView.h"

using C = AppConst;

namespace {

const QString CLIENT_HASH = QStringLiteral("client_hash");

}  // namespace

UserListViewMediator::UserListViewMediator(UserListView* view)
    : ChatCallReceiverMediator(NAME, view) {
    connect(view, &ui::View::createComplete, this, &UserListViewMediator::onCreateComplete);
    connect(view, &UserListView::rendererButtonClick, this, [this](const QVariantMap& user) {
        sendNotification(C::VIEW_SHOW_USER_INFO_VIEW, user);
    });
    connect(view, &UserListView::clickExit, this,
            [this] { sendNotification(C::VIEW_REQUEST_OFFLINE); });
}

UserListView* UserListViewMediator::screen() const { return static_cast<UserListView*>(view()); }

UserListModel* UserListViewMediator::onlineUserListData() const {
    return screen()->onlineUserList()->users();
}

QStringList UserListViewMediator::screenInterests() const {
    return {C::MODEL_SUCCESS_REQUEST_ONLINE_USERS, C::MODEL_FAILED_REQUEST_ONLINE_USERS,
            C::MODEL_ADD_ONLINE_CLIENT,            C::MODEL_DELETE_ONLINE_CLIENT,
            C::MODEL_SUCCESS_REQUEST_OFFLINE,      C::MODEL_FAILED_REQUEST_OFFLINE,
            C::MODEL_SUCCESS_DISCONNECT_SERVER};
}

void UserListViewMediator::handleScreenNotification(const mvc::Notification& notification) {
    const QString& name = notification.getName();
    const QVariantMap& body = notification.getBody();
    if (name == C::MODEL_SUCCESS_REQUEST_ONLINE_USERS) {
        fillList(UserListBody::users(body));
        // Set by the first successful list, even an empty one. Until then addUsers() drops
        // arrivals.
        isRequestedOnlineUser_ = true;
        startPermissionTimer();
    } else if (name == C::MODEL_FAILED_REQUEST_ONLINE_USERS) {
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, body);
        // A failed request leaves nothing new to show, so the label appears along with the error
        // dialog.
        showNoUserLabel(true);
    } else if (name == C::MODEL_ADD_ONLINE_CLIENT) {
        addUsers(UserListBody::users(body));
    } else if (name == C::MODEL_DELETE_ONLINE_CLIENT) {
        deleteUser(body.value(CLIENT_HASH).toString());
    } else if (name == C::MODEL_SUCCESS_REQUEST_OFFLINE) {
        sendNotification(C::VIEW_DISCONNECT_SERVER);
    } else if (name == C::MODEL_FAILED_REQUEST_OFFLINE) {
        sendNotification(C::VIEW_SHOW_ERROR_DIALOG, body);
    } else if (name == C::MODEL_SUCCESS_DISCONNECT_SERVER) {
        sendNotification(C::VIEW_HIDE_CURRENT_VIEW);
    }
}

void UserListViewMediator::onCreateComplete() {
    announceCurrentView();
    const QVariantMap account = screen()->data().toMap();
    QVariantMap profile;
    // Copies these four fields and leaves the rest of the account out of the row. A field the
    // account lacks is still inserted, as an invalid QVariant.
    for (const QString& key : {QStringLiteral("handle_name"), QStringLiteral("sex"),
                               QStringLiteral("comment"), CLIENT_HASH}) {
        profile.insert(key, account.value(key));
    }
    screen()->profileList()->setDataProvider({profile});
    sendNotification(C::VIEW_REQUEST_ONLINE_USERS);
}

// Each user goes in on top, so the list shows the server's order reversed.
void UserListViewMediator::fillList(const QVariantList& users) {
    // The empty case returns before the model is touched, so here only the label changes.
    if (users.size() == C::NO_ONLINE_USERS_DATA) {
        showNoUserLabel(true);
        return;
    }
    showNoUserLabel(false);
    // Users A, B, C from the server end up as C, B, A from the top.
    onlineUserListData()->insertOnTop(users);
}

// An arrival's list holds one user; one already listed is not listed twice.
void UserListViewMediator::addUsers(const QVariantList& users) {
    if (!isRequestedOnlineUser_) return;
    for (const QVariant& user : users) {
        const QVariantMap record = user.toMap();
        const QString hash = record.value(CLIENT_HASH).toString();
        // Going through fillList() one user at a time hides the label as well, and lets the check
        // see users added earlier in the same loop. An empty record is skipped.
        if (!record.isEmpty() && !onlineUserListData()->contains(hash)) fillList({user});
    }
}

void UserListViewMediator::deleteUser(const QString& clientHash) {
    onlineUserListData()->removeFirst(clientHash);
    // Taken from the count after the removal: deleting the last user shows the label, and with
    // rows left it stays hidden.
    showNoUserLabel(onlineUserListData()->rowCount() == 0);
}

void UserListViewMediator::showNoUserLabel(bool show) { screen()->noUserLabel()->setVisible(show); }

// The timer outlives the screen: it only sends its notification through the core.
void UserListViewMediator::startPermissionTimer() {
    const QString key = multitonKey();
    // The handle from start() is not kept, so this class has no way to cancel the timer. Each
    // successful list starts another one.
    runtime::DetachedTimer::start(PERMISSION_DELAY_MS, [key] {
        if (mvc::Facade* core = mvc::Facade::existingInstance(key)) {
            core->sendNotification(C::VIEW_GET_DEVICE_PERMISSION);
        }
    });
}
