#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Pub_ExplanePreviewModeButton;

// The help button stands in the prepare header from the start, but the explanation it reopens
// belongs to preparation: until preparation begins the button shows disabled and takes no tap.
class Pub_ExplanePreviewModeButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ExplanePreviewModeButtonMediator");

    explicit Pub_ExplanePreviewModeButtonMediator(Pub_ExplanePreviewModeButton* button);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
};
