#pragma once

#include <QAbstractItemDelegate>

// Paints a chat line's row: its message as plain text, wrapped, on a half-transparent rounded
// panel in the line's colour (white when it has none). The row is as tall as its wrapped text
// and the padding above and below it.
class MessageListItemRender : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit MessageListItemRender(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void setPadding(int top, int bottom);

private:
    // Where a row of this rect shows its text.
    QRect textRect(const QRect& row) const;
    void paintPanel(QPainter* painter, const QRect& row, const QModelIndex& index) const;

    QFont font_;
    int side_;
    int top_ = 0;
    int bottom_ = 0;
};
