#pragma once

#include "room/view/mediator/RoomPopupMediator.h"

class Pub_VideoSettingDialog;

// Asks for the dialog info once the dialog exists and shows the rotate-partner row in a
// two-shot; the rows follow the chat mode of that answer only.
class Pub_VideoSettingDialogMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_VideoSettingDialogMediator");

    explicit Pub_VideoSettingDialogMediator(Pub_VideoSettingDialog* dialog);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
    int chatMode() const { return chatMode_; }

protected:
    void popupCreated() override;

private:
    int chatMode_ = 0;
};
