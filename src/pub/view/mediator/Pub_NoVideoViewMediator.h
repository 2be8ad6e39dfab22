#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

class Pub_NoVideoView;

// Shows the no-video overlay when a two-shot starts, when the partner's stream cannot be
// played and when the partner reports its camera off; hides it when the partner reports it
// on. Only the partner's own camera status counts: another member's says nothing about the
// picture in the main video.
class Pub_NoVideoViewMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_NoVideoViewMediator");

    explicit Pub_NoVideoViewMediator(Pub_NoVideoView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    bool isFromPartner(const QVariantMap& status) const;
};
