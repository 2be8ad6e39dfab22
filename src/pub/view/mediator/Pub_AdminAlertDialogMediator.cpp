/*
 * Starts a one-shot timer when the popup is created and sends the close notification when it
 * fires. A tap on close, the popup's removal and the mediator's destruction each drop the timer,
 * so a pending close does not outlast the alert.
 */
#include "pub/view/mediator/Pub_AdminAlertDialogMediator.h"

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerFactory.h"
#include "pub/constant/Pub_AppConst.h"
#include "pub/view/Pub_Style.h"
#include "pub/view/component/popup/Pub_AdminAlertDialog.h"

Pub_AdminAlertDialogMediator::Pub_AdminAlertDialogMediator(Pub_AdminAlertDialog* view)
    : RoomPopupMediator(NAME, view) {}

Pub_AdminAlertDialogMediator::~Pub_AdminAlertDialogMediator() { dropTimer(); }

void Pub_AdminAlertDialogMediator::popupCreated() {
    // A repeated creation event keeps the running timer and its first deadline.
    if (closeTimer_) return;
    closeTimer_ = runtime::RuntimeServices::timers().createTimer();
    closeTimer_->setRepeating(false);
    closeTimer_->setOnFired([this] {
        dropTimer();
        sendNotification(Pub_AppConst::VIEW_CLOSE_ADMIN_ALERT);
    });
    closeTimer_->start(Pub_Style::ADMIN_ALERT_CLOSE_MS);
}

void Pub_AdminAlertDialogMediator::popupEvent(const QString& name) {
    if (name != Pub_AdminAlertDialog::CLICK_CLOSE) return;
    // The tap ends the sound and the timer; no close notification is sent from here.
    if (auto* view = qobject_cast<Pub_AdminAlertDialog*>(popup())) view->endSound();
    dropTimer();
}

void Pub_AdminAlertDialogMediator::popupRemoved() { dropTimer(); }

// Does nothing without a timer, so the ending paths can overlap.
void Pub_AdminAlertDialogMediator::dropTimer() {
    if (!closeTimer_) return;
    closeTimer_->stop();
    closeTimer_.reset();
}
