#pragma once

#include <QAbstractItemView>
#include <vector>

namespace shared {

// A list of a model's rows, painted by the row delegate only where they are in sight. Each
// row is measured once, when it comes, and its bottom edge kept, so a new row costs the same
// however long the list is; a change of width measures them all again. It is dragged as on a
// touch screen and takes no taps.
class RowListView : public QAbstractItemView {
    Q_OBJECT
public:
    // Takes the model for its own unless it has a parent already.
    RowListView(QAbstractItemModel* rows, QWidget* parent = nullptr);

    int count() const;
    // Where a row is in the viewport; empty while it is out of sight.
    QRect rowRect(int row) const;
    // How far the content can still scroll down.
    int remainingScrollDistance() const;
    void scrollToEnd();
    // Rows fewer than fill the viewport sit at its bottom rather than its top.
    void setBottomAligned(bool bottomAligned);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }

    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Moves belong to the scroller; the base would start a drag or a rubber band.
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    int rowTop(int row) const { return row == 0 ? 0 : bottoms_[size_t(row) - 1]; }
    int contentHeight() const { return bottoms_.empty() ? 0 : bottoms_.back(); }
    // The empty band above the rows of a bottom-aligned list that does not fill its viewport.
    int topGap() const;
    // Measures the rows from this one to the last at the viewport's width.
    void measureFrom(int row);
    // Content coordinates of a row.
    QRect contentRect(int row) const;

    QAbstractItemModel* rows_;
    std::vector<int> bottoms_;  // each row's bottom edge in the content
    int measuredWidth_ = -1;
    bool bottomAligned_ = false;
};

}  // namespace shared
