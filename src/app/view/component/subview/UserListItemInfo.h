#pragma once

#include <QAbstractItemDelegate>
#include <QCache>
#include <QPersistentModelIndex>
#include <QRect>
#include <QStringList>

#include "platform/ui/PaintedTexts.h"

// Paints an online user's row of the online user list: the avatar by sex, the handle name and
// the comment, in the look of a profile row (UserInfoItemInfo); the pressed row is lit. The
// name shows whole, the comment in the lines left, ending in an ellipsis when cut. The
// two avatars are drawn once and shared by every row. A tap on a row (reported by the list)
// makes the selected-user record.
class UserListItemInfo : public QAbstractItemDelegate, public ui::PaintedTexts {
    Q_OBJECT
public:
    // gap: the space left free below each row, between it and the next.
    explicit UserListItemInfo(int gap, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QList<Text> paintedTexts(const QStyleOptionViewItem& option,
                             const QModelIndex& index) const override;

    // The row to light as pressed, followed as rows come and go; an invalid index for none.
    void setPressed(const QModelIndex& row) { pressed_ = row; }
    const QPersistentModelIndex& pressed() const { return pressed_; }

    // {handleName, sex, comment, clientHash}: a user record's four values under camel-case keys.
    static QVariantMap selectedUser(const QVariantMap& user);

    // A row's height without the gap below it.
    int rowHeight() const;

private:
    // A row's texts in lines: the name's, whole unless the row cannot hold them, and the
    // comment's, cut to the lines left with an ellipsis.
    struct Lines {
        QStringList nameWhole;
        QStringList name;
        QStringList comment;
    };
    // Those lines and where they go in a row.
    struct TextsLayout {
        Lines lines;
        QRect name;
        QRect comment;
    };

    QRect contentOf(const QRect& rowTop) const;
    QRect textAreaOf(const QRect& content) const;
    TextsLayout layoutTexts(const QRect& area, const QModelIndex& index) const;
    Lines linesFor(const QSize& area, const QString& name, const QString& comment) const;

    int gap_;
    QPersistentModelIndex pressed_;
    // The rows' lines, broken once per text and size rather than at every paint of a scroll.
    mutable QCache<QString, Lines> lines_{256};
};
