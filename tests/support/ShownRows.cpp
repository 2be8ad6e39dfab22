/*
 * Walks the list views below a widget and collects the text of column 0 for each row that touches
 * its list's viewport.
 */
#include "ShownRows.h"

#include <QAbstractItemView>

QStringList ShownRows::texts(const QWidget* root) {
    QStringList texts;
    for (const QAbstractItemView* list : root->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* rows = list->model();
        // Visibility is judged up to the window, so lists count even while the window itself is
        // not shown.
        if (!rows || !list->isVisibleTo(root->window())) continue;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            // A row scrolled partly out of sight still counts.
            if (list->visualRect(index).intersects(list->viewport()->rect())) {
                texts.append(index.data().toString());
            }
        }
    }
    return texts;
}
