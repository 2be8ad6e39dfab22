/*
 * Runs a single count-down from the first usable announcement to zero. start() stores the values,
 * shows the bar and starts a repeating timer; each tick() lowers the value, rewrites the label
 * and, at the end, stops the timer and sends the closing notification. The existence of timer_
 * marks that a count-down has begun, so it is never reset.
 */
#include "room/view/mediator/CountDownViewMediator.h"

#include <QLabel>
#include <QVariantAnimation>
#include <cmath>

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerFactory.h"
#include "room/constant/RoomAppConst.h"
#include "shared/model/vo/RecordFields.h"
#include "room/view/CountDownView.h"
#include "room/view/RoomStyle.h"

namespace room {

using C = RoomAppConst;

namespace {
const QString kChatPrefix = QStringLiteral("チャット終了まで：");
const QString kEventPrefix = QStringLiteral("イベント終了まで：");
const QString kSeconds = QStringLiteral("秒");
}  // namespace

CountDownViewMediator::CountDownViewMediator(QString name, CountDownView* view)
    : RoomGroupMediator(std::move(name), view) {}

// Defined here, where runtime::Timer is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CountDownViewMediator::~CountDownViewMediator() = default;

QStringList CountDownViewMediator::listNotificationInterests() const {
    return {C::MODEL_GET_MARRIGE_INTERVIEW_EVENT_LEFT_TIME};
}

void CountDownViewMediator::handleNotification(const mvc::Notification& notification) {
    start(notification.getBody());
}

bool CountDownViewMediator::isCounting() const {
    return timer_ && timer_->isRunning();
}

CountDownView* CountDownViewMediator::bar() const {
    return qobject_cast<CountDownView*>(group());
}

// One bar counts down once in its life. An announcement without a finite "second" says
// nothing about when anything ends, so it is dropped: counting it from 0 would end a chat
// that the server did not ask to end.
void CountDownViewMediator::start(const QVariantMap& announcement) {
    const double second = shared::RecordFields::toReal(announcement.value(QStringLiteral("second")));
    // A dropped announcement creates no timer, so a later one with a finite value can still start
    // the count-down.
    if (timer_ || !std::isfinite(second)) {
        return;
    }
    countDownValue_ = second;
    // Must be set before showValue(), which chooses the label's prefix by it.
    disconnectFlg_ = shared::RecordFields::toInteger(announcement.value(QStringLiteral("disconnect_flg")));
    showValue();
    if (CountDownView* view = bar()) {
        view->setIncludedInLayout(true);
    }
    timer_ = runtime::RuntimeServices::timers().createTimer();
    timer_->setRepeating(true);
    timer_->setOnFired([this] { tick(); });
    timer_->start(RoomStyle::COUNT_DOWN_TICK_MS);
}

void CountDownViewMediator::tick() {
    countDownValue_ -= 1;
    showValue();
    CountDownView* view = bar();
    // From 3 the label shows 3, 2, 1, 0 and the third tick ends the count. From 2.5 the third tick
    // reaches -0.5, which also ends it and is shown as 0.
    if (countDownValue_ <= 0) {
        timer_->stop();
        if (view) {
            view->blink()->stop();
            view->setIncludedInLayout(false);
        }
        // Sent last, when the timer is stopped and the bar is out of the layout, so receivers see
        // a finished count-down. A flag other than 1 gives the plain ending.
        sendNotification(disconnectFlg_ == DISCONNECT_YES ? C::VIEW_END_COUNT_DOWN_WITH_DISCONNECT
                                                          : C::VIEW_END_COUNT_DOWN);
        return;
    }
    // The state test keeps later ticks from starting an animation that is already running.
    if (view && countDownValue_ <= RoomStyle::COUNT_DOWN_BLINK_FROM &&
        view->blink()->state() != QAbstractAnimation::Running) {
        view->blink()->start();
    }
}

void CountDownViewMediator::showValue() {
    if (CountDownView* view = bar()) {
        const QString prefix = disconnectFlg_ == DISCONNECT_YES ? kChatPrefix : kEventPrefix;
        view->label()->setText(prefix + shared::RecordFields::toText(std::max(0.0, countDownValue_)) +
                               kSeconds);
    }
}

// The count-down ends with its screen; it is kept, stopped, so the bar never starts again.
void CountDownViewMediator::groupRemoved() {
    if (timer_) {
        timer_->stop();
    }
}

}  // namespace room
