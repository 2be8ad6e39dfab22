#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

class Pub_MosaicMaskView;

// Shows the mask when a two-shot starts and gives it the opacity of every mosaic level sent.
class Pub_MosaicMaskViewMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_MosaicMaskViewMediator");

    explicit Pub_MosaicMaskViewMediator(Pub_MosaicMaskView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;
};
