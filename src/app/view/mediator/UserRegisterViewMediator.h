#pragma once

#include "platform/ui/ViewMediator.h"

class UserRegisterView;

// Fills the form from the saved account and runs the sign-in chain: save the form, fetch the
// connect info, connect, register (first time) or announce the saved account online, save
// the server's answer, open the user list.
class UserRegisterViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("UserRegisterViewMediator");

    explicit UserRegisterViewMediator(UserRegisterView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    bool isRegistered() const { return isRegistered_; }
    void showBusyIndicator();
    void hiddenBusyIndicator();

private:
    UserRegisterView* screen() const;
    void onCreateComplete();
    void onClickStart();
    void fillForm(const QVariantMap& account);
    void setFormEnabled(bool enabled);
    void onConnected();
    void onRegistered(QVariantMap answer);
    void onSaved(const QVariantMap& record);

    bool isRegistered_ = false;
    // The form's filtered values as the chain started with them.
    QVariantMap form_;
    // A refused registration leaves the form off until its error dialog is closed.
    bool awaitingErrorClose_ = false;
};
