#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomToggleMediator.h"

// What both quality toggles share: the dialog info's quality under `key` shows on exactly when
// it is the high tier; a tap sends `is_high`.
class Aud_QualityButtonMediator : public room::RoomToggleMediator {
    Q_OBJECT
public:
    Aud_QualityButtonMediator(QString name, room::ImageToggleButton* button, QString key,
                              QString notification);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    QString key_;
};
