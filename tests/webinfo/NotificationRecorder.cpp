/*
 * Turns each notification into one entry of its own and merges nothing, so a test can count
 * repeats.
 */
#include "NotificationRecorder.h"

NotificationRecorder::NotificationRecorder(QStringList interests)
    : Mediator(QStringLiteral("NotificationRecorder")), interests_(std::move(interests)) {}

void NotificationRecorder::handleNotification(const mvc::Notification& notification) {
    heard_.push_back({notification.getName(), notification.hasBody(), notification.getBody()});
}
