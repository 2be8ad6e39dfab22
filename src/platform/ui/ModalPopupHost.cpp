#include "platform/ui/ModalPopupHost.h"

#include <QEvent>
#include <QPainter>

namespace ui {

ModalPopupHost::ModalPopupHost(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("modal_popup_host"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

void ModalPopupHost::add(QWidget* popup, QWidget* screen) {
    QWidget* window = screen->window();
    auto* host = new ModalPopupHost(window);
    popup->setParent(host);
    connect(popup, &QObject::destroyed, host, &QObject::deleteLater);
    host->show();
    host->raise();
    popup->show();
}

void ModalPopupHost::placeAt(QWidget* popup, QWidget* screen, const QPoint& point) {
    QWidget* host = popup->parentWidget();
    if (!host) return;
    popup->move(screen->mapTo(screen->window(), point) - host->pos());
}

void ModalPopupHost::centreOver(QWidget* popup, QWidget* screen) {
    popup->adjustSize();
    // adjustSize measures a child's wrapped texts at widths of their own choosing; the popup's
    // column needs the height for the width it has.
    if (popup->hasHeightForWidth()) {
        popup->ensurePolished();
        popup->resize(popup->width(), popup->heightForWidth(popup->width()));
    }
    const QPoint centre = screen->rect().center();
    placeAt(popup, screen,
            centre - QPoint(popup->width() / 2, popup->height() / 2) + QPoint(1, 1));
}

// A popup taken off the screen is hidden at once and deleted, with its layer, a turn later.
bool ModalPopupHost::isOpenIn(const QWidget* widget) {
    const QWidget* window = widget ? widget->window() : nullptr;
    if (!window) return false;
    for (const ModalPopupHost* host :
         window->findChildren<ModalPopupHost*>(Qt::FindDirectChildrenOnly)) {
        if (host->isHidden()) continue;
        for (const QWidget* popup : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!popup->isHidden()) return true;
        }
    }
    return false;
}

// What lies beneath is dimmed, so the popup reads as the one thing that takes touches.
void ModalPopupHost::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 102));
}

// The layer follows the window's size and stays above the screens the navigator raises.
bool ModalPopupHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ZOrderChange) raise();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
