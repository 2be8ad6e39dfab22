/*
 * Animates the opacity property of an effect that is created with the fade but put on the widget
 * only by start. Both the natural end and stop go through finish, which emits finished and
 * schedules the fade's deletion.
 */
#include "platform/ui/Fade.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace ui {

Fade::Fade(QWidget* target, qreal from, qreal to, int durationMs)
    : QObject(target), target_(target), to_(to) {
    effect_ = new QGraphicsOpacityEffect(target);
    effect_->setOpacity(from);
    animation_.setTargetObject(effect_);
    animation_.setPropertyName("opacity");
    animation_.setStartValue(from);
    animation_.setEndValue(to);
    animation_.setDuration(std::max(durationMs, 0));
    connect(&animation_, &QPropertyAnimation::finished, this, &Fade::finish);
}

void Fade::start() {
    if (!target_) {
        return;
    }
    // The widget takes ownership of the effect and deletes one it had before.
    target_->setGraphicsEffect(effect_);
    animation_.start();
}

void Fade::stop() {
    animation_.stop();
    finish();
}

// The widget keeps the end opacity: fully opaque drops the effect, anything else keeps it.
void Fade::finish() {
    if (target_ && effect_ && to_ >= 1.0 && target_->graphicsEffect() == effect_) {
        // Removing the effect also deletes it; the comparison above spares an effect installed by
        // someone else meanwhile.
        target_->setGraphicsEffect(nullptr);
    }
    emit finished();
    deleteLater();
}

}  // namespace ui
