#pragma once

#include "shared/view/RowListView.h"

class MessageListModel;

// The chat lines of the video chat, the newest at the bottom.
class MessageListView : public shared::RowListView {
    Q_OBJECT
public:
    explicit MessageListView(QWidget* parent = nullptr);

    MessageListModel* lines() const { return lines_; }

private:
    MessageListView(MessageListModel* lines, QWidget* parent);

    MessageListModel* lines_;
};
