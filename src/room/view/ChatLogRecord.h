#pragma once

#include <QList>
#include <QVariantMap>

#include "room/view/RoomGroup.h"

namespace shared {
class RowListView;
}

namespace room {

class BalloonBG;
class ChatLogListModel;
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
    ChatLogListModel* lines() const { return lines_; }
    shared::RowListView* list() const { return list_; }
    void scrollToBottom();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    BalloonBG* background_;
    ChatLogListModel* lines_;
    shared::RowListView* list_;
};

}  // namespace room
