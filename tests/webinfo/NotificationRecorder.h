#pragma once

#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "mvc/Mediator.h"

// Writes down every notification of the names it was given, in arrival order, with whether
// it carried a body at all.
class NotificationRecorder : public mvc::Mediator {
public:
    struct Heard {
        QString name;
        bool hasBody = false;
        QVariantMap body;
    };

    explicit NotificationRecorder(QStringList interests);

    QStringList listNotificationInterests() const override { return interests_; }
    void handleNotification(const mvc::Notification& notification) override;

    const std::vector<Heard>& heard() const { return heard_; }

private:
    QStringList interests_;
    std::vector<Heard> heard_;
};
