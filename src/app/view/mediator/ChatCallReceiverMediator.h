#pragma once

#include "platform/ui/ViewMediator.h"

// The mediator of a screen on which incoming calls are shown (the user list and user info):
// it opens the incoming-call dialog, answers the call as the user chose, closes the dialog
// when the caller gives up, and shows the connect-error dialog when the connection drops.
class ChatCallReceiverMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    ChatCallReceiverMediator(QString name, ui::View* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    // The screen's own notifications, handled after the shared ones.
    virtual QStringList screenInterests() const = 0;
    virtual void handleScreenNotification(const mvc::Notification& notification) = 0;
    void announceCurrentView();
};
