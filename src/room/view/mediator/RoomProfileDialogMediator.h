#pragma once

#include "room/view/mediator/RoomPopupMediator.h"

namespace room {

class RoomProfileDialog;

// Asks for the partner's profile once the card exists and fills the card with the success
// reply; a failure is not heard, so the card stays as its layout made it.
class RoomProfileDialogMediator : public RoomPopupMediator {
    Q_OBJECT
public:
    RoomProfileDialogMediator(QString name, RoomProfileDialog* view, QString request,
                              QString reply);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void popupCreated() override;

private:
    QString request_;
    QString reply_;
};

}  // namespace room
