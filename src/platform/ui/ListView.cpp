/*
 * Keeps a list of records and a column of row widgets in step, using the same index for both.
 * setDataProvider and appendItem go through insertItem, which has makeRow build, fill and connect
 * the row. Set the factory before adding records, since rows are made at insertion.
 */
#include "platform/ui/ListView.h"

#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/ItemRenderer.h"

namespace ui {

ListView::ListView(QWidget* parent)
    : Scroller(parent), content_(new QWidget), rows_(new QVBoxLayout(content_)) {
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // The stretch stays last and takes up spare height, keeping the rows at the top. Row i is
    // therefore layout item i, and inserting at count() lands just before the stretch.
    rows_->addStretch(1);
    content_->setAutoFillBackground(false);
    setContent(content_);
    viewport()->setAutoFillBackground(false);
}

void ListView::setDataProvider(const QVariantList& records) {
    while (count() > 0) removeItem(count() - 1);
    for (const QVariant& record : records) appendItem(record.toMap());
}

void ListView::insertItem(int index, const QVariantMap& record) {
    // An index out of range is moved to the nearest end: 9 in a list of 3 becomes 3.
    index = qBound(0, index, count());
    records_.insert(index, record);
    if (ItemRenderer* row = makeRow(record)) rows_->insertWidget(index, row);
}

void ListView::appendItem(const QVariantMap& record) { insertItem(count(), record); }

void ListView::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    records_.removeAt(index);
    if (QLayoutItem* item = rows_->takeAt(index)) {
        if (QWidget* row = item->widget()) {
            row->hide();
            // Deletion waits for the event loop, so a row may be removed while handling its own
            // event.
            row->deleteLater();
        }
        // takeAt passes the layout item to the caller, and deleting it does not delete the widget.
        delete item;
    }
}

ItemRenderer* ListView::rendererAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = rows_->itemAt(index);
    return item ? qobject_cast<ItemRenderer*>(item->widget()) : nullptr;
}

void ListView::validateNow() {
    rows_->activate();
    content_->adjustSize();
    if (widgetResizable()) content_->resize(viewport()->width(), content_->sizeHint().height());
    // The scroll range follows the content's new size.
    QResizeEvent event(viewport()->size(), viewport()->size());
    // Old and new size are equal; the call only makes QScrollArea recompute its scroll bars.
    QScrollArea::resizeEvent(&event);
}

void ListView::setGap(int gap) { rows_->setSpacing(gap); }

ItemRenderer* ListView::makeRow(const QVariantMap& record) {
    if (!factory_) return nullptr;
    ItemRenderer* row = factory_();
    row->setParent(content_);
    row->setData(record);
    // Connected after setData, so events a row emits while taking its first data are not
    // forwarded.
    connect(row, &ItemRenderer::rendererEvent, this, &ListView::rendererEvent);
    return row;
}

}  // namespace ui
