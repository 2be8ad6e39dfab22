/*
 * Lays rows out as a running sum of heights in bottoms_, from which painting, hit testing and
 * scrolling all take their positions. Model changes and resizes bring bottoms_ up to date first,
 * then the scroll range, then ask for a repaint. Because the bottoms never decrease, the row at a
 * given height is found by binary search. Content coordinates start at the first row; the
 * viewport's differ from them by the scroll offset and, in a short bottom-aligned list, by topGap.
 */
#include "shared/view/RowListView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "shared/view/Widgets.h"

namespace shared {

RowListView::RowListView(QAbstractItemModel* rows, QWidget* parent)
    : QAbstractItemView(parent), rows_(rows) {
    if (!rows_->parent()) rows_->setParent(this);
    // rows_ has to be set by now, because setModel resets the view and the reset measures the rows
    // through it.
    setModel(rows_);
    Widgets::touchList(this);
    setAutoScroll(false);
}

int RowListView::count() const { return rows_->rowCount(); }

int RowListView::verticalOffset() const { return verticalScrollBar()->value(); }

int RowListView::remainingScrollDistance() const {
    const QScrollBar* bar = verticalScrollBar();
    return bar->maximum() - bar->value();
}

void RowListView::scrollToEnd() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void RowListView::setBottomAligned(bool bottomAligned) {
    // The gap is worked out whenever it is needed, so no row has to be measured again.
    bottomAligned_ = bottomAligned;
    viewport()->update();
}

int RowListView::topGap() const {
    return bottomAligned_ ? std::max(0, viewport()->height() - contentHeight()) : 0;
}

QRect RowListView::contentRect(int row) const {
    return {0, topGap() + rowTop(row), viewport()->width(), bottoms_[size_t(row)] - rowTop(row)};
}

QRect RowListView::visualRect(const QModelIndex& index) const {
    // A row the model already has but that is not yet measured gets an empty rectangle instead of
    // a read past the end of bottoms_.
    if (!index.isValid() || index.model() != rows_ || size_t(index.row()) >= bottoms_.size()) {
        return {};
    }
    return contentRect(index.row()).translated(0, -verticalOffset());
}

QRect RowListView::rowRect(int row) const {
    const QRect rect = visualRect(rows_->index(row, 0));
    return rect.intersects(viewport()->rect()) ? rect : QRect();
}

QModelIndex RowListView::indexAt(const QPoint& point) const {
    const int y = point.y() + verticalOffset() - topGap();
    if (y < 0 || point.x() < 0 || point.x() >= viewport()->width()) return {};
    // A bottom edge belongs to the next row, hence the search for the first bottom greater than y.
    // With bottoms 20, 50 and 90, y = 20 finds row 1, and a row of no height is never hit.
    const auto below = std::upper_bound(bottoms_.begin(), bottoms_.end(), y);
    return below == bottoms_.end() ? QModelIndex() : rows_->index(int(below - bottoms_.begin()), 0);
}

void RowListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const QRect rect = visualRect(index);
    if (rect.isEmpty()) return;
    QScrollBar* bar = verticalScrollBar();
    const int top = rect.top() + verticalOffset();
    // The scroll bar clamps whatever is set below. A row at 300 that is 40 high in a viewport of
    // 200 scrolls to 140 to sit at the bottom, to 220 to be centred.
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
            // The top is tested first, so a row taller than the viewport that begins above it is
            // shown from its start.
            if (rect.top() < 0) bar->setValue(top);
            else if (rect.bottom() >= viewport()->height()) bar->setValue(alignedBottom);
            break;
    }
}

void RowListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // Rows measured at another width are measured again with the new ones.
    measureFrom(viewport()->width() == measuredWidth_ ? start : 0);
}

// The rows that go take their height with them; those after them move up by it.
void RowListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    // Child rows are never measured, and rows not measured yet have no height to take away.
    if (parent.isValid() || size_t(end) >= bottoms_.size()) return;
    // Must be read before the erase, which shifts the entries it relies on. Taking row 1 out of
    // 20, 50, 90 removes 30 and leaves 20, 60.
    const int removed = bottoms_[size_t(end)] - rowTop(start);
    bottoms_.erase(bottoms_.begin() + start, bottoms_.begin() + end + 1);
    for (auto bottom = bottoms_.begin() + start; bottom != bottoms_.end(); ++bottom) {
        *bottom -= removed;
    }
    // The model still holds the rows at this point, but the range is computed from bottoms_ alone,
    // so it is already right.
    updateGeometries();
    viewport()->update();
}

void RowListView::reset() {
    QAbstractItemView::reset();
    measureFrom(0);
}

void RowListView::measureFrom(int row) {
    measuredWidth_ = viewport()->width();
    // Keeps the bottoms of the rows before this one, which must be measured already, since each
    // new bottom builds on the one before. Rows after an insertion in the middle are therefore
    // measured again.
    bottoms_.resize(size_t(row));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, measuredWidth_, 0);
    const int rows = rows_->rowCount();
    bottoms_.reserve(size_t(rows));
    for (int r = row; r < rows; ++r) {
        const QModelIndex index = rows_->index(r, 0);
        const int height = itemDelegateForIndex(index)->sizeHint(option, index).height();
        // A delegate's invalid size hint has a negative height; counting it as 0 keeps the bottoms
        // in ascending order for the searches.
        bottoms_.push_back(rowTop(r) + std::max(0, height));
    }
    updateGeometries();
    viewport()->update();
}

void RowListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    // Content of 500 in a viewport of 200 scrolls from 0 to 300; content that fits cannot scroll
    // at all.
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    QAbstractItemView::updateGeometries();
}

// A log read at its newest line stays there when its size changes.
void RowListView::resizeEvent(QResizeEvent* event) {
    // Has to be asked before the range changes. A list that fits its viewport also counts as being
    // at its end.
    const bool atEnd = remainingScrollDistance() == 0;
    QAbstractItemView::resizeEvent(event);
    if (viewport()->width() != measuredWidth_) {
        measureFrom(0);
    } else {
        updateGeometries();
    }
    if (atEnd) scrollToEnd();
}

void RowListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Turns a viewport height into a content height. Content of 60 aligned to the bottom of a
    // viewport of 200 gives -140, so y = 140 is the top of row 0.
    const int offset = verticalOffset() - topGap();
    const QRect area = event->rect();
    // Starts at the first row reaching into the damaged area, and the loop ends at the first one
    // below it, so the cost follows what is in sight.
    const auto first = std::upper_bound(bottoms_.begin(), bottoms_.end(), offset + area.top());
    for (int row = int(first - bottoms_.begin());
         size_t(row) < bottoms_.size() && rowTop(row) - offset <= area.bottom(); ++row) {
        const QModelIndex index = rows_->index(row, 0);
        option.rect = contentRect(row).translated(0, -verticalOffset());
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

}  // namespace shared
