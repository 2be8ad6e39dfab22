#pragma once

#include "room/view/mediator/RoomPopupMediator.h"

class Aud_PresentDialog;

// Labels the present buttons from the catalogue (again whenever the own record is updated, so
// that a popup opened before the point info fills when it arrives), sends the pressed present
// and reopens the buttons when the server refuses it (showing the shortage notice for too few
// points).
class Aud_PresentDialogMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_PresentDialogMediator");

    explicit Aud_PresentDialogMediator(Aud_PresentDialog* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void popupCreated() override;

private:
    Aud_PresentDialog* dialog() const;
    void sendPresent(const QString& presentName);
};
