#include "room/view/ChatLogPopup.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "room/view/BalloonHtmlText.h"
#include "room/view/ChatLine.h"
#include "room/view/RoomStyle.h"

namespace room {

ChatLogPopup::ChatLogPopup(const QString& picture, QWidget* parent)
    : QWidget(parent), balloon_(new BalloonHtmlText(picture, this)) {
    setObjectName(QStringLiteral("ChatLogPopup"));
    balloon_->setObjectName(QStringLiteral("balloon"));
    startLife();
}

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
    deleteTimer_ = new QTimer(this);
    deleteTimer_->setSingleShot(true);
    deleteTimer_->setInterval(RoomStyle::BALLOON_LIFE_MS);
    connect(deleteTimer_, &QTimer::timeout, this, [this] {
        deleteTimer_->stop();
        hide();
        deleteLater();
    });
    deleteTimer_->start();
}

}  // namespace room
