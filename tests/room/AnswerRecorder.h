#pragma once

#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "mvc/Mediator.h"

// Hears the answers a test waits for and keeps each one with its body.
class AnswerRecorder : public mvc::Mediator {
public:
    struct Answer {
        QString name;
        QVariantMap body;
    };

    explicit AnswerRecorder(QStringList names)
        : Mediator(QStringLiteral("AnswerRecorder")), names_(std::move(names)) {}

    QStringList listNotificationInterests() const override { return names_; }
    void handleNotification(const mvc::Notification& notification) override;

    const std::vector<Answer>& answers() const { return answers_; }

private:
    QStringList names_;
    std::vector<Answer> answers_;
};
