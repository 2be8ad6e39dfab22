#include "app/view/component/subview/UserListItemInfo.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/view/AppStyle.h"

UserListItemInfo::UserListItemInfo(QWidget* parent) : UserInfoItemInfo(parent) {
    setObjectName(QStringLiteral("UserListItemInfo"));
    setCursor(Qt::PointingHandCursor);
    // The row takes the taps meant for its content.
    rendererButton()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QVariantMap UserListItemInfo::selectedUser() const {
    return {{QStringLiteral("handleName"), data().value(QStringLiteral("handle_name"))},
            {QStringLiteral("sex"), data().value(QStringLiteral("sex"))},
            {QStringLiteral("comment"), data().value(QStringLiteral("comment"))},
            {QStringLiteral("clientHash"), data().value(QStringLiteral("client_hash"))}};
}

void UserListItemInfo::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    update();
}

// A release outside the row is a slide off, not a tap.
void UserListItemInfo::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    if (tapped) {
        emit rendererEvent(RENDERER_BUTTON_CLICK, {{QStringLiteral("userInfo"), selectedUser()}});
    }
}

void UserListItemInfo::paintEvent(QPaintEvent* event) {
    UserInfoItemInfo::paintEvent(event);
    if (pressed_) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(AppStyle::SURFACE_RAISED));
    }
}
