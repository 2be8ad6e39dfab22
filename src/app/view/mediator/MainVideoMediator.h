#pragma once

#include <QVariantMap>

#include "app/view/mediator/VideoClipMediator.h"

class MainVideo;

// Puts the partner's played stream on the large video and turns and mirrors it as the
// partner's camera reports.
class MainVideoMediator : public VideoClipMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("MainVideoMediator");

    explicit MainVideoMediator(MainVideo* widget);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

    bool isCreatComplete() const { return isCreatComplete_; }
    const QVariantMap& partnerRotationInfoBeforCreatComplete() const { return pending_; }

protected:
    void onCreateComplete() override;

private:
    void showMainVideo(QObject* stream);
    void changeMainVideoRotation(int r);
    void applyPartnerRotation(const QVariantMap& record);

    bool isCreatComplete_ = false;
    QVariantMap pending_;
};
