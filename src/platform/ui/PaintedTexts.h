#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QModelIndex;
class QStyleOptionViewItem;

namespace ui {

// An item delegate that paints texts into its rows tells where each text goes, so that a text
// cut off on a painted row can be found as one on a label is: the rectangle the painted text
// needs against the one it is given.
class PaintedTexts {
public:
    struct Text {
        QString name;
        QString text;  // as painted, shortened when the delegate elides it
        QRect needed;
        QRect given;
    };

    virtual ~PaintedTexts() = default;
    // The texts of the row at option.rect, in the view's coordinates.
    virtual QList<Text> paintedTexts(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const = 0;
};

}  // namespace ui
