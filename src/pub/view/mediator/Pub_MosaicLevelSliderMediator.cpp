/*
 * Reports the slider's level as VIEW_CHANGE_MOSAIC_LEVEL and hides the slider once it has been
 * left alone. Each report restarts the timer; when it fires, the slider is disabled and fades out.
 * The end of the fade or of the chat leads to finish, whose VIEW_SUCCESS_HIDE_MOSAIC_SLIDER makes
 * the button's mediator remove the slider.
 */
#include "pub/view/mediator/Pub_MosaicLevelSliderMediator.h"

#include <QSlider>

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerFactory.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/component/popup/Pub_MosaicLevelSlider.h"

using C = Pub_AppConst;

Pub_MosaicLevelSliderMediator::Pub_MosaicLevelSliderMediator(Pub_MosaicLevelSlider* slider)
    : RoomGroupMediator(NAME, slider) {
    // Set before valueChange is connected, so taking over the start level cannot trigger a report
    // from the constructor.
    slider->setLevelQuietly(slider->defSliderValue());
    // The connection is stored so that finish can cut this signal alone.
    valueChange_ = connect(slider, &Pub_MosaicLevelSlider::valueChange, this, [this] { report(); });
    connect(slider, &Pub_MosaicLevelSlider::endFadeIn, this,
            &Pub_MosaicLevelSliderMediator::finish);
}

Pub_MosaicLevelSliderMediator::~Pub_MosaicLevelSliderMediator() = default;

Pub_MosaicLevelSlider* Pub_MosaicLevelSliderMediator::slider() const {
    return qobject_cast<Pub_MosaicLevelSlider*>(group());
}

QStringList Pub_MosaicLevelSliderMediator::listNotificationInterests() const {
    return {C::VIEW_START_REMOVE_SLIDER_TIMER, C::MODEL_GET_END_CHAT};
}

void Pub_MosaicLevelSliderMediator::handleNotification(const mvc::Notification& notification) {
    if (notification.getName() == C::VIEW_START_REMOVE_SLIDER_TIMER) {
        startTimer();
    } else {
        // The other interest is MODEL_GET_END_CHAT, which skips the fade.
        finish();
    }
}

// The start level is announced once more when the slider is first laid out, and the two
// seconds count from then.
void Pub_MosaicLevelSliderMediator::groupCreated() {
    report();
}

void Pub_MosaicLevelSliderMediator::report() {
    Pub_MosaicLevelSlider* s = slider();
    if (!s) return;
    sendNotification(C::VIEW_CHANGE_MOSAIC_LEVEL,
                     {{QStringLiteral("level"), s->slider()->value()}});
    // Stopping first makes the full delay count from the latest change.
    if (removeSliderTimer_) removeSliderTimer_->stop();
    startTimer();
}

void Pub_MosaicLevelSliderMediator::startTimer() {
    if (!removeSliderTimer_) {
        // Created on first use and then reused. Its callback captures this mediator, so the timer
        // must not outlive it.
        removeSliderTimer_ = runtime::RuntimeServices::timers().createTimer();
        removeSliderTimer_->setOnFired([this] { onTimer(); });
    }
    removeSliderTimer_->start(REMOVE_SLIDER_COUNT);
}

void Pub_MosaicLevelSliderMediator::onTimer() {
    Pub_MosaicLevelSlider* s = slider();
    if (!s) return;
    // Disabled before the fade begins, so the user cannot drag a slider that is disappearing.
    s->slider()->setEnabled(false);
    s->playHideFade();
}

// Faded out, or the chat has ended: no more levels from this slider.
void Pub_MosaicLevelSliderMediator::finish() {
    // Cut before the hide notice goes out, so removing the slider cannot send another level. A
    // second call, such as the chat ending after the fade, finds nothing left to disconnect.
    disconnect(valueChange_);
    if (removeSliderTimer_) removeSliderTimer_->stop();
    sendNotification(C::VIEW_SUCCESS_HIDE_MOSAIC_SLIDER);
}

void Pub_MosaicLevelSliderMediator::groupRemoved() {
    // Destroying the timer drops its pending callback, and the disconnect below also removes the
    // endFadeIn link that finish leaves in place.
    removeSliderTimer_.reset();
    if (QObject* s = group()) s->disconnect(this);
}
