#pragma once

#include <QVariantList>

#include "app/view/mediator/ChatCallReceiverMediator.h"

class UserListView;

// Shows the own profile and the users online, kept current from the server's pushes; asks
// for the device permissions after each list; goes offline on the exit button.
class UserListViewMediator : public ChatCallReceiverMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("UserListViewMediator");
    static constexpr int PERMISSION_DELAY_MS = 200;

    explicit UserListViewMediator(UserListView* view);

    const QVariantList& onlineUserListData() const { return onlineUserListData_; }
    bool isRequestedOnlineUser() const { return isRequestedOnlineUser_; }

protected:
    QStringList screenInterests() const override;
    void handleScreenNotification(const mvc::Notification& notification) override;

private:
    UserListView* screen() const;
    void onCreateComplete();
    void fillList(const QVariantList& users);
    void addUser(const QVariantMap& user);
    void deleteUser(const QString& clientHash);
    void showNoUserLabel(bool show);
    void startPermissionTimer();

    QVariantList onlineUserListData_;
    bool isRequestedOnlineUser_ = false;
};
