#include "app/view/component/subview/OnlineUserList.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

#include "app/view/component/subview/UserListItemInfo.h"
#include "app/view/component/subview/UserListModel.h"
#include "platform/ui/Scale.h"
#include "shared/view/Widgets.h"

namespace {
constexpr int kRowGapUnits = 2;
}

OnlineUserList::OnlineUserList(QWidget* parent)
    : QListView(parent),
      users_(new UserListModel(this)),
      rows_(new UserListItemInfo(ui::Scale::px(kRowGapUnits), this)) {
    setModel(users_);
    setItemDelegate(rows_);
    // Every row is as tall as the next: the view places rows by arithmetic, never by
    // measuring each one.
    setUniformItemSizes(true);
    shared::Widgets::touchList(this);
    // A press reaches the row at once, to light it; a drag that follows takes it back.
    QScroller* scroller = QScroller::scroller(viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    scroller->setScrollerProperties(properties);
    connect(scroller, &QScroller::stateChanged, this, [this](QScroller::State state) {
        if (state == QScroller::Dragging || state == QScroller::Scrolling) setPressed({});
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { setPressed({}); });
}

int OnlineUserList::count() const { return users_->rowCount(); }

QRect OnlineUserList::rowRect(int row) const {
    const QRect rect(visualRect(users_->index(row)).topLeft(),
                     QSize(viewport()->width(), rows_->rowHeight()));
    return users_->hasIndex(row, 0) && rect.intersects(viewport()->rect()) ? rect : QRect();
}

void OnlineUserList::mousePressEvent(QMouseEvent* event) {
    setPressed(event->button() == Qt::LeftButton ? rowAt(event->position().toPoint())
                                                  : QModelIndex());
}

// A release off the pressed row is a slide off, not a tap; the press follows its user when
// rows come or go above it.
void OnlineUserList::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex pressed = rows_->pressed();
    setPressed({});
    if (pressed.isValid() && rowAt(event->position().toPoint()) == pressed) {
        emit rowTapped(pressed.row());
    }
}

// As on any widget: the second press of a double click is a press.
void OnlineUserList::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Moves belong to the scroller; the base would start a drag or a rubber band.
void OnlineUserList::mouseMoveEvent(QMouseEvent*) {}

QModelIndex OnlineUserList::rowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || point.y() >= visualRect(index).top() + rows_->rowHeight()) return {};
    return index;
}

void OnlineUserList::setPressed(const QModelIndex& row) {
    if (row == rows_->pressed()) return;
    rows_->setPressed(row);
    viewport()->update();
}
