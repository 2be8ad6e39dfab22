#pragma once

#include "room/view/mediator/RoomClickMediator.h"

namespace room {

// Mediator of a room push button that hides while the popup it asked for is open: a tap sends
// the button's notification, the lists say which notifications hide and show it again.
// Hidden buttons keep their place.
class RoomButtonMediator : public RoomClickMediator {
    Q_OBJECT
public:
    struct Visibility {
        // Hidden before the tap's notification goes out, so a refusal that arrives during its
        // delivery shows the button again.
        bool hidesOnTap = false;
        QStringList hiddenOn;
        QStringList shownOn;
    };

    RoomButtonMediator(QString name, ui::PointerArea* button, QString tapSends,
                       Visibility visibility);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

protected:
    void clicked() override;

private:
    Visibility visibility_;
};

}  // namespace room
