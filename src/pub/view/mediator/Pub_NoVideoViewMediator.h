#pragma once

#include <QHash>

#include "room/view/mediator/RoomGroupMediator.h"

class Pub_NoVideoView;

// Shows the no-video overlay when a two-shot starts, when the partner's stream cannot be
// played and when the partner reports its camera off; hides it when the partner reports it
// on. The partner is the member list's (the member the two-shot move named); another member's
// camera status says nothing about the picture in the main video. A viewer may report its camera
// before it is moved into the two-shot, so each listed member's last report is kept and the move
// starts from its partner's.
class Pub_NoVideoViewMediator : public room::RoomGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_NoVideoViewMediator");

    explicit Pub_NoVideoViewMediator(Pub_NoVideoView* view);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    void startTwoShot();
    void takeCameraStatus(const QVariantMap& status);
    void rememberCameraStatus(const QString& sender, bool cameraOn);
    bool isListed(const QString& roomUserHash) const;
    // The partner's room user hash; empty without one.
    QString partner() const;

    bool inTwoShot_ = false;
    QHash<QString, bool> cameraOn_;
};
