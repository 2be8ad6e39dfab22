#pragma once

#include <QList>
#include <QVariantMap>

#include "room/view/RoomGroup.h"

class QScrollArea;
class QVBoxLayout;

namespace room {

class BalloonBG;
class ChatLogListItemRenderer;
struct RoomViewRole;

// The chat history: every line since the room screen came, the newest at the bottom, over the
// balloon picture. Hidden until the text-chat toggle is switched on.
class ChatLogRecord : public RoomGroup {
    Q_OBJECT
public:
    ChatLogRecord(const RoomViewRole& role, MediatorFactory makeMediator,
                  QWidget* parent = nullptr);

    // The history list, shown as the rows.
    void setData(const QList<QVariantMap>& lines);
    void append(const QVariantMap& line);
    QList<ChatLogListItemRenderer*> rows() const;
    QScrollArea* list() const { return list_; }
    // Scrolls to the end of the rows, in at most ten forced layout passes.
    void scrollToBottom();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addRow(const QVariantMap& line);

    ChatLogListItemRenderer* (*makeRow_)(QWidget* parent);
    BalloonBG* background_;
    QScrollArea* list_;
    QWidget* content_;
    QVBoxLayout* rowsLayout_;
};

}  // namespace room
