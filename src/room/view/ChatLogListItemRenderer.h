#pragma once

#include <QVariantMap>
#include <QWidget>

class QLabel;

namespace room {

// One row of the chat history: the line's text in its colour, wrapped, with no background of
// its own, so the history's picture shows through.
class ChatLogListItemRenderer : public QWidget {
    Q_OBJECT
public:
    explicit ChatLogListItemRenderer(QWidget* parent = nullptr);

    void setData(const QVariantMap& line);
    const QVariantMap& data() const { return line_; }
    QLabel* textField() const { return text_; }

private:
    QVariantMap line_;
    QLabel* text_;
};

}  // namespace room
