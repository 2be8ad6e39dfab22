#pragma once

#include <QStyledItemDelegate>

namespace room {

// A camera list's row: one label on white, or on the caret colour while the row is pressed
// or holds the list's caret (which follows the selected row).
class RoomCameraListItemRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace room
