/*
 * Appends each notification heard, name and body, in arrival order.
 */
#include "AnswerRecorder.h"

void AnswerRecorder::handleNotification(const mvc::Notification& notification) {
    answers_.push_back({notification.getName(), notification.getBody()});
}
