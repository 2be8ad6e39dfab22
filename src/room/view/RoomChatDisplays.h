#pragma once

#include <QWidget>

namespace room {

// The place of the chat history and the balloon area on a room screen: both in one rectangle,
// kept off the screen's edges, over the bars at the bottom. Only one of them shows at a time.
class RoomChatDisplays : public QWidget {
    Q_OBJECT
public:
    RoomChatDisplays(QWidget* history, QWidget* balloons, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* history_;
    QWidget* balloons_;
};

}  // namespace room
