#include "app/view/component/subview/MessageListView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/view/component/subview/MessageListModel.h"
#include "shared/view/Widgets.h"

MessageListView::MessageListView(QWidget* parent)
    : QAbstractItemView(parent), lines_(new MessageListModel(this)) {
    setModel(lines_);
    shared::Widgets::touchList(this);
    setAutoScroll(false);
}

int MessageListView::count() const { return lines_->rowCount(); }

int MessageListView::verticalOffset() const { return verticalScrollBar()->value(); }

int MessageListView::remainingScrollDistance() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->maximum() - bar->value();
}

void MessageListView::scrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

QRect MessageListView::contentRect(int row) const {
    return {0, rowTop(row), viewport()->width(), bottoms_[size_t(row)] - rowTop(row)};
}

QRect MessageListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != lines_ || size_t(index.row()) >= bottoms_.size()) {
        return {};
    }
    return contentRect(index.row()).translated(0, -verticalOffset());
}

QRect MessageListView::rowRect(int row) const {
    const QRect rect = visualRect(lines_->index(row));
    return rect.intersects(viewport()->rect()) ? rect : QRect();
}

QModelIndex MessageListView::indexAt(const QPoint& point) const {
    const int y = point.y() + verticalOffset();
    if (y < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
    const auto below = std::upper_bound(bottoms_.begin(), bottoms_.end(), y);
    return below == bottoms_.end() ? QModelIndex() : lines_->index(int(below - bottoms_.begin()));
}

void MessageListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const QRect rect = visualRect(index);
    if (rect.isEmpty()) return;
    QScrollBar* bar = verticalScrollBar();
    const int top = rect.top() + verticalOffset();
    const int alignedBottom = top + rect.height() - viewport()->height();
    switch (hint) {
        case PositionAtTop:
            bar->setValue(top);
            break;
        case PositionAtBottom:
            bar->setValue(alignedBottom);
            break;
        case PositionAtCenter:
            bar->setValue(top - (viewport()->height() - rect.height()) / 2);
            break;
        case EnsureVisible:
            if (rect.top() < 0) bar->setValue(top);
            else if (rect.bottom() >= viewport()->height()) bar->setValue(alignedBottom);
            break;
    }
}

void MessageListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // Rows measured at another width are measured again with the new ones.
    measureFrom(viewport()->width() == measuredWidth_ ? start : 0);
}

void MessageListView::reset() {
    QAbstractItemView::reset();
    measureFrom(0);
}

void MessageListView::measureFrom(int row) {
    measuredWidth_ = viewport()->width();
    bottoms_.resize(size_t(row));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, measuredWidth_, 0);
    const int rows = lines_->rowCount();
    bottoms_.reserve(size_t(rows));
    for (int r = row; r < rows; ++r) {
        const QModelIndex index = lines_->index(r);
        const int height = itemDelegateForIndex(index)->sizeHint(option, index).height();
        bottoms_.push_back(rowTop(r) + std::max(0, height));
    }
    updateGeometries();
    viewport()->update();
}

void MessageListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    QAbstractItemView::updateGeometries();
}

// A log read at its newest line stays there when its size changes.
void MessageListView::resizeEvent(QResizeEvent* event) {
    const bool atEnd = remainingScrollDistance() == 0;
    QAbstractItemView::resizeEvent(event);
    if (viewport()->width() != measuredWidth_) {
        measureFrom(0);
    } else {
        updateGeometries();
    }
    if (atEnd) scrollToEnd();
}

void MessageListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int offset = verticalOffset();
    const QRect area = event->rect();
    const auto first = std::upper_bound(bottoms_.begin(), bottoms_.end(), offset + area.top());
    for (int row = int(first - bottoms_.begin());
         size_t(row) < bottoms_.size() && rowTop(row) - offset <= area.bottom(); ++row) {
        const QModelIndex index = lines_->index(row);
        option.rect = contentRect(row).translated(0, -offset);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}
