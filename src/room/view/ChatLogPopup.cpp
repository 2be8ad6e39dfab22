/*
 * Shows one chat line in a balloon and removes itself when its timer fires. The constructor starts
 * the timer, so the popup's life runs whether or not setData has been called.
 */
#include "room/view/ChatLogPopup.h"

#include <QLabel>
#include <QPointer>

#include "platform/runtime/RuntimeServices.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerFactory.h"
#include "room/view/BalloonHtmlText.h"
#include "room/view/ChatLine.h"
#include "room/view/RoomStyle.h"

namespace room {

ChatLogPopup::ChatLogPopup(BalloonHtmlText* balloon, QWidget* parent)
    : QWidget(parent), balloon_(balloon) {
    setObjectName(QStringLiteral("ChatLogPopup"));
    balloon_->setParent(this);
    balloon_->setObjectName(QStringLiteral("balloon"));
    startLife();
}

// Defined here, where runtime::Timer is complete, as the unique_ptr needs in order to delete it.
ChatLogPopup::~ChatLogPopup() = default;

void ChatLogPopup::setData(const QVariantMap& line) {
    balloon_->setText(ChatLine::markup(line));
}

int ChatLogPopup::heightForWidth(int width) const {
    return balloon_->heightForWidth(width);
}

void ChatLogPopup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    balloon_->setGeometry(rect());
}

// The balloon counts its three seconds from its creation, seen or not.
void ChatLogPopup::startLife() {
    // Queued so that createComplete comes after the constructor has returned and its caller can
    // connect to it.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<ChatLogPopup>(this)] {
            if (!self) {
                return;
            }
            self->balloon_->setColor(0);
            emit self->createComplete();
        },
        Qt::QueuedConnection);
    if (deleteTimer_) {
        return;
    }
    deleteTimer_ = runtime::RuntimeServices::timers().createTimer();
    deleteTimer_->setOnFired([this] {
        deleteTimer_->stop();
        // Hidden before expired is emitted, because ChatLogPopupArea lays out again on that signal
        // and skips hidden balloons. Deletion is deferred since this callback belongs to a timer
        // the popup owns.
        hide();
        emit expired();
        deleteLater();
    });
    deleteTimer_->start(RoomStyle::BALLOON_LIFE_MS);
}

}  // namespace room
