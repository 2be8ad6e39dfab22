#pragma once

#include <QVariantList>

#include "app/view/mediator/ChatCallReceiverMediator.h"

class UserListModel;
class UserListView;

// Shows the own profile and the users online, kept current from the server's pushes; asks
// for the device permissions after each list; goes offline on the exit button.
class UserListViewMediator : public ChatCallReceiverMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("UserListViewMediator");
    static constexpr int PERMISSION_DELAY_MS = 200;

    explicit UserListViewMediator(UserListView* view);

    bool isRequestedOnlineUser() const { return isRequestedOnlineUser_; }

protected:
    QStringList screenInterests() const override;
    void handleScreenNotification(const mvc::Notification& notification) override;

private:
    UserListView* screen() const;
    // The ordered collection behind online_user_list, index 0 on top.
    UserListModel* onlineUserListData() const;
    void onCreateComplete();
    void fillList(const QVariantList& users);
    void addUsers(const QVariantList& users);
    void deleteUser(const QString& clientHash);
    void showNoUserLabel(bool show);
    void startPermissionTimer();

    bool isRequestedOnlineUser_ = false;
};
