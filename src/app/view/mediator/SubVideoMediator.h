#pragma once

#include "app/view/mediator/VideoClipMediator.h"

class SubVideo;

// Shows the own camera on the small preview, mirrored for the rear camera, and asks the call
// server to turn it; the preview turns only once the server accepts.
class SubVideoMediator : public VideoClipMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("SubVideoMediator");

    explicit SubVideoMediator(SubVideo* widget);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    // The turn asked for after a tap, from the clip's current turn.
    static int nextRotation(double current);

private:
    void showSubVideo(const QVariantMap& record);
    void changeSubVideoRotation(int r);
    void onClick();
};
