#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QMargins>
#include <QTextDocument>

namespace room {

// Paints a row of the chat history: the line's text in its colour, wrapped, with no
// background of its own, so the history's picture shows through. The row is as tall as its
// wrapped text and the margins around it, and never less than the row's least height.
class ChatLogListItemRenderer : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit ChatLogListItemRenderer(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    const QFont& font() const { return font_; }

private:
    // The row's markup laid out at the width its text has in a row of this width.
    QTextDocument& layOut(const QModelIndex& index, int rowWidth) const;

    QFont font_;
    QMargins margins_;
    int minHeight_;
    mutable QTextDocument document_;
};

}  // namespace room
