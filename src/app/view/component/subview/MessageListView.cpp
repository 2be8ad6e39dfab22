/*
 * Creates a message model and hands the same pointer to both the row list base and lines_.
 */
#include "app/view/component/subview/MessageListView.h"

#include "app/view/component/subview/MessageListModel.h"

MessageListView::MessageListView(QWidget* parent) : MessageListView(new MessageListModel, parent) {}

MessageListView::MessageListView(MessageListModel* lines, QWidget* parent)
    : RowListView(lines, parent), lines_(lines) {}
