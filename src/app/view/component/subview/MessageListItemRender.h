#pragma once

#include "platform/ui/ItemRenderer.h"

class QLabel;

// A chat line: its message as plain text, wrapped, on a half-transparent rounded panel in the
// line's colour (white when it has none). The row grows with its text.
class MessageListItemRender : public ui::ItemRenderer {
    Q_OBJECT
public:
    explicit MessageListItemRender(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }

protected:
    void dataChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void setPadding(int top, int bottom);

private:
    QLabel* label_;
};
