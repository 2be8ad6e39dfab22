#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

namespace ui {
class PointerArea;
}

namespace room {

// Mediator of a room push button: a tap sends the button's notification; some buttons hide
// while the popup they asked for is open. Hidden buttons keep their place.
class RoomButtonMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    struct Behaviour {
        QString tapSends;
        // Hidden before the tap's notification goes out, so a refusal that arrives during its
        // delivery shows the button again.
        bool hidesOnTap = false;
        QStringList hiddenOn;
        QStringList shownOn;
    };

    RoomButtonMediator(QString name, ui::PointerArea* button, Behaviour behaviour);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    void onTap();

    Behaviour behaviour_;
};

}  // namespace room
